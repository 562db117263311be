/*
 * Draws a tinted rectangle centred on its object and tests points against that same rectangle. A
 * sprite name is resolved on drawing and the texture kept for later frames, while a texture set
 * directly clears the name so that no lookup replaces it.
 */
#include "engine/runtime/Image.h"

#include <cmath>

#include "engine/runtime/App.h"

namespace engine {

void Image::SetSprite(const std::string& name) {
    // Resolved when drawn: a picture that is never shown is never decoded.
    sprite_ = name;
    // 0 makes the next draw resolve the new name; otherwise the old texture would stay.
    texture_ = 0;
}

void Image::SetTexture(TextureId texture) {
    sprite_.clear();
    texture_ = texture;
}

void Image::AppendDraw(std::vector<DrawItem>& items) const {
    const GameObject& o = gameObject();
    if (texture_ == 0 && !sprite_.empty())
        texture_ = o.app().ResolveSprite(sprite_);
    const Vec3 p = o.WorldPosition();
    const Vec3 s = o.WorldScale();
    DrawItem& item = items.emplace_back();
    item.kind = DrawItem::Kind::Sprite;
    item.sprite.texture = texture_;
    item.sprite.center = {p.x, p.y};
    item.sprite.size = {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
    item.sprite.rotationDeg = o.WorldRotation();
    item.sprite.tint = color;
    if (greyed) {
        item.sprite.tint.r *= 0.5f;
        item.sprite.tint.g *= 0.5f;
        item.sprite.tint.b *= 0.5f;
    }
}

bool Image::Contains(Vec2 world) const {
    const GameObject& o = gameObject();
    const Vec3 p = o.WorldPosition();
    const Vec3 s = o.WorldScale();
    // Turns the point into the rectangle's own axes, so plain half-size checks suffice. A width of
    // 100 at scale -2 reaches 100 to either side, edges included.
    const Vec2 local = Rotate({world.x - p.x, world.y - p.y}, -o.WorldRotation());
    return std::fabs(local.x) <= size.x * std::fabs(s.x) * 0.5f &&
           std::fabs(local.y) <= size.y * std::fabs(s.y) * 0.5f;
}

}  // namespace engine
