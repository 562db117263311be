#include "engine/runtime/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/App.h"

namespace engine {

namespace {

// Fitting stops shrinking below this line height (world units): unreadable anyway.
constexpr float kSmallestFit = 0.02f;
// Steps of fitting; each measures once. Single lines fit in one or two.
constexpr int kFitSteps = 12;

bool Fits(Vec2 size, Vec2 box) {
    return (box.x <= 0 || size.x <= box.x + 1e-4f) && (box.y <= 0 || size.y <= box.y + 1e-4f);
}

}  // namespace

const Text::Layout& Text::Measure() const {
    const Vec3 s = gameObject().WorldScale();
    const float sx = std::fabs(s.x), sy = std::fabs(s.y);
    Layout& l = layout_;
    if (l.text == text && l.font == font && l.lineHeight == lineHeight && l.maxWidth == maxWidth &&
        l.scaleX == sx && l.scaleY == sy && l.fitBox.x == fitBox.x && l.fitBox.y == fitBox.y)
        return l;
    l.text = text;
    l.font = font;
    l.lineHeight = lineHeight;
    l.maxWidth = maxWidth;
    l.scaleX = sx;
    l.scaleY = sy;
    l.fitBox = fitBox;

    App& app = this->app();
    const float wrap = maxWidth * sx;
    float height = lineHeight * sy;
    Vec2 size = app.MeasureTextBlock(font, text, height, wrap);
    const Vec2 box{fitBox.x * sx, fitBox.y * sy};
    // Shrink by the overshoot (a little more when that is not enough: wrapped
    // lines and whole pixels do not scale exactly) until the block fits.
    for (int step = 0; step < kFitSteps && !Fits(size, box) && height > kSmallestFit; ++step) {
        float ratio = 1;
        if (box.x > 0 && size.x > box.x)
            ratio = std::min(ratio, box.x / size.x);
        if (box.y > 0 && size.y > box.y)
            ratio = std::min(ratio, box.y / size.y);
        height = std::max(kSmallestFit, height * std::min(ratio, 0.97f));
        size = app.MeasureTextBlock(font, text, height, wrap);
    }
    l.drawnLineHeight = height;
    l.size = size;
    return l;
}

float Text::DrawnLineHeight() const {
    const Layout& l = Measure();
    return l.scaleY > 0 ? l.drawnLineHeight / l.scaleY : lineHeight;
}

Vec2 Text::Size() const {
    return Measure().size;
}

Rect Text::Bounds() const {
    const Vec3 p = gameObject().WorldPosition();
    const Vec2 size = Size();
    float left = p.x - size.x * 0.5f;
    if (align == TextAlign::Left)
        left = p.x;
    else if (align == TextAlign::Right)
        left = p.x - size.x;
    return {{left, p.y - size.y * 0.5f}, {left + size.x, p.y + size.y * 0.5f}};
}

void Text::AppendDraw(std::vector<DrawItem>& items) const {
    const GameObject& o = gameObject();
    const Vec3 p = o.WorldPosition();
    const Vec3 s = o.WorldScale();
    TextDraw draw;
    draw.font = font;
    draw.utf8 = text;
    // Only a fitted text needs measuring each frame (a string compare when unchanged).
    draw.lineHeight =
        fitBox.x > 0 || fitBox.y > 0 ? Measure().drawnLineHeight : lineHeight * std::fabs(s.y);
    draw.color = color;
    draw.align = align;
    draw.anchor = {p.x, p.y};
    draw.maxWidth = maxWidth * std::fabs(s.x);
    if (outline.a > 0 && outlineWidth > 0) {
        // The same picture in the rim's colour, shifted eight ways, under the text.
        const float w = outlineWidth * std::fabs(s.y);
        const float d = w * 0.7071f;
        const Vec2 shifts[8] = {{w, 0}, {-w, 0}, {0, w},  {0, -w},
                                {d, d}, {-d, d}, {d, -d}, {-d, -d}};
        for (const Vec2 shift : shifts) {
            DrawItem& rim = items.emplace_back();
            rim.kind = DrawItem::Kind::Text;
            rim.text = draw;
            rim.text.color = {outline.r, outline.g, outline.b, outline.a * color.a};
            rim.text.anchor = {p.x + shift.x, p.y + shift.y};
        }
    }
    DrawItem& item = items.emplace_back();
    item.kind = DrawItem::Kind::Text;
    item.text = std::move(draw);
}

bool Text::Contains(Vec2 world) const {
    if (hitSize.x > 0 || hitSize.y > 0) {
        const Vec3 p = gameObject().WorldPosition();
        return std::fabs(world.x - p.x) <= hitSize.x * 0.5f &&
               std::fabs(world.y - p.y) <= hitSize.y * 0.5f;
    }
    return Bounds().Contains(world);
}

}  // namespace engine
