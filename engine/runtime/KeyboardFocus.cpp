#include "engine/runtime/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/App.h"
#include "engine/runtime/Button.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/KeyHandler.h"
#include "engine/runtime/Panel.h"

namespace engine {

namespace {

// Buttons whose centres lie closer than this in height share a row.
constexpr float kRowTolerance = 0.25f;
// The rim: a solid line round the button's picture and a faint glow outside
// it, as the selection pictures draw theirs (world units).
constexpr float kRimWidth = 0.045f;
constexpr float kGlowWidth = 0.05f;

Vec2 CentreOf(const Button& b) {
    return XY(b.gameObject().WorldPosition());
}

bool InSubtree(const GameObject* o, const GameObject* root) {
    for (; o; o = o->parent())
        if (o == root)
            return true;
    return false;
}

// Inside the camera's view: a panel slid off the screen keeps its buttons
// live, but nobody can see them.
bool InView(const App& app, Vec2 p) {
    const Camera& c = app.camera();
    return std::fabs(p.x - c.center.x) <= c.size * c.designAspect &&
           std::fabs(p.y - c.center.y) <= c.size;
}

// A click at its centre would press it: live, interactable, in view and on
// top there.
bool Reachable(const App& app, const Button& b) {
    const Vec2 c = CentreOf(b);
    return b.isActiveAndEnabled() && b.interactable() && InView(app, c) &&
           ButtonOf(app.HitTest(c)) == &b;
}

// The nearest button from `from` in an arrow's direction; null when none
// lies that way (more ahead than a third of its offset to the side, so a
// button beside is not above). Being off to the side counts double, so the
// arrows keep to rows and columns.
Button* Nearest(const std::vector<Button*>& buttons, const Button& from, Vec2 direction) {
    const Vec2 c = CentreOf(from);
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : buttons) {
        const Vec2 d = CentreOf(*b) - c;
        const float along = d.x * direction.x + d.y * direction.y;
        const float across = std::fabs(d.x * direction.y - d.y * direction.x);
        if (b == &from || along <= 0.05f || along < 0.3f * across)
            continue;
        const float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    return best;
}

Vec2 DirectionOf(Key key) {
    switch (key) {
        case Key::Left:
            return {-1, 0};
        case Key::Right:
            return {1, 0};
        case Key::Up:
            return {0, 1};
        case Key::Down:
            return {0, -1};
        default:
            return {0, 0};
    }
}

void AddRect(std::vector<DrawItem>& items, Vec2 min, Vec2 max, Color color) {
    DrawItem& item = items.emplace_back();
    item.kind = DrawItem::Kind::Sprite;
    item.sprite.center = {(min.x + max.x) / 2, (min.y + max.y) / 2};
    item.sprite.size = {max.x - min.x, max.y - min.y};
    item.sprite.tint = color;
}

// A frame of `width` just outside `box`.
void AddFrame(std::vector<DrawItem>& items, Rect box, float width, Color color) {
    const Rect o = {{box.min.x - width, box.min.y - width}, {box.max.x + width, box.max.y + width}};
    AddRect(items, {o.min.x, box.max.y}, o.max, color);  // top
    AddRect(items, o.min, {o.max.x, box.min.y}, color);  // bottom
    AddRect(items, {o.min.x, box.min.y}, {box.min.x, box.max.y}, color);
    AddRect(items, {box.max.x, box.min.y}, {o.max.x, box.max.y}, color);
}

}  // namespace

std::vector<Button*> FocusableButtons(const App& app) {
    std::vector<Button*> out;
    for (Button* b : app.FindComponents<Button>(false))
        if (Reachable(app, *b))
            out.push_back(b);
    std::stable_sort(out.begin(), out.end(),
                     [](Button* a, Button* b) { return CentreOf(*a).y > CentreOf(*b).y; });
    // Rows from the top; inside a row, from the left.
    for (auto row = out.begin(); row != out.end();) {
        const float top = CentreOf(**row).y;
        auto end = std::find_if(row, out.end(),
                                [top](Button* b) { return top - CentreOf(*b).y > kRowTolerance; });
        std::stable_sort(row, end,
                         [](Button* a, Button* b) { return CentreOf(*a).x < CentreOf(*b).x; });
        row = end;
    }
    return out;
}

Button* KeyboardFocus::focused(const App& app) const {
    auto* b = static_cast<Button*>(focused_.get());
    return b && Reachable(app, *b) ? b : nullptr;
}

void KeyboardFocus::Route(App& app, const InputFrame& input) {
    const bool moved =
        pointerKnown_ && (input.pointer.x != lastPointer_.x || input.pointer.y != lastPointer_.y);
    if (moved || input.pointerDown)
        shown_ = false;
    lastPointer_ = input.pointer;
    pointerKnown_ = true;
    for (const KeyPress& press : input.keys) {
        if (Handled(app, press))
            shown_ = true;
        else
            Navigate(app, press);
    }
}

bool KeyboardFocus::Handled(App& app, const KeyPress& press) const {
    const Panel* top = app.TopPanel();
    for (KeyHandler* h : app.FindComponents<KeyHandler>(false)) {
        const auto* c = dynamic_cast<const Component*>(h);
        if (!c || !c->isActiveAndEnabled())
            continue;
        if (top && !InSubtree(&c->gameObject(), &top->gameObject()))
            continue;  // under the open dialog
        if (h->OnKey(press))
            return true;
    }
    return false;
}

void KeyboardFocus::Navigate(App& app, const KeyPress& press) {
    const bool presses = press.key == Key::Enter || press.key == Key::Space;
    const bool move =
        press.key == Key::Tab || DirectionOf(press.key).x != 0 || DirectionOf(press.key).y != 0;
    if (!presses && !move)
        return;
    Button* current = focused(app);
    const bool wasShown = shown_;
    shown_ = true;
    if (presses) {
        if (wasShown && current)
            current->Invoke();
        return;
    }
    const std::vector<Button*> buttons = FocusableButtons(app);
    if (buttons.empty())
        return;
    const bool backwards = press.key == Key::Tab && press.shift;
    if (!current) {
        focused_ = backwards ? buttons.back() : buttons.front();
        return;
    }
    if (!wasShown)
        return;  // this key only shows where the focus is
    Button* next = nullptr;
    if (press.key == Key::Tab) {
        const auto at = std::find(buttons.begin(), buttons.end(), current);
        const std::size_t i = static_cast<std::size_t>(at - buttons.begin());
        const std::size_t n = buttons.size();
        next = buttons[at == buttons.end() ? 0 : (backwards ? i + n - 1 : i + 1) % n];
    } else {
        next = Nearest(buttons, *current, DirectionOf(press.key));
    }
    if (next)
        focused_ = next;
}

void KeyboardFocus::AppendRim(const App& app, std::vector<DrawItem>& items) const {
    if (!shown_)
        return;
    const Button* b = focused(app);
    if (!b)
        return;
    const GameObject& o = b->gameObject();
    const Image* image = o.GetComponent<Image>();
    if (!image)
        image = o.GetComponentInChildren<Image>();
    if (!image)
        return;
    const Vec3 p = image->gameObject().WorldPosition();
    const Vec3 s = image->gameObject().WorldScale();
    const Vec2 half = {image->size.x * std::fabs(s.x) / 2, image->size.y * std::fabs(s.y) / 2};
    const Rect box = {{p.x - half.x, p.y - half.y}, {p.x + half.x, p.y + half.y}};
    AddFrame(items,
             {{box.min.x - kRimWidth, box.min.y - kRimWidth},
              {box.max.x + kRimWidth, box.max.y + kRimWidth}},
             kGlowWidth, {rimColor.r, rimColor.g, rimColor.b, rimColor.a * 0.35f});
    AddFrame(items, box, kRimWidth, rimColor);
}

}  // namespace engine
