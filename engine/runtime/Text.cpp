#include "engine/runtime/Text.h"

#include <cmath>

#include "engine/runtime/GameObject.h"

namespace engine {

void Text::AppendDraw(std::vector<DrawItem>& items) const {
    const GameObject& o = gameObject();
    const Vec3 p = o.WorldPosition();
    const Vec3 s = o.WorldScale();
    DrawItem& item = items.emplace_back();
    item.kind = DrawItem::Kind::Text;
    item.order = order;
    item.text.font = font;
    item.text.utf8 = text;
    item.text.lineHeight = lineHeight * std::fabs(s.y);
    item.text.color = color;
    item.text.align = align;
    item.text.anchor = {p.x, p.y};
    item.text.maxWidth = maxWidth * std::fabs(s.x);
}

bool Text::Contains(Vec2 world) const {
    const Vec3 p = gameObject().WorldPosition();
    return std::fabs(world.x - p.x) <= hitSize.x * 0.5f &&
           std::fabs(world.y - p.y) <= hitSize.y * 0.5f;
}

}  // namespace engine
