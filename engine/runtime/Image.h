#pragma once

#include <string>

#include "engine/runtime/Graphic.h"

namespace engine {

// A picture (or a plain tinted rectangle) centred on its object, `size` world
// units before the object's scale, turned with the object's rotation.
class Image : public Graphic {
  public:
    Image() { raycastTarget = true; }

    Vec2 size{1, 1};
    bool greyed = false;  // the disabled look: colour halved, alpha kept

    // Shows a sprite by name, resolved through the app's sprite lookup when
    // it is first drawn; a name the lookup does not know yet is asked again
    // each frame until it does.
    void SetSprite(const std::string& name);
    const std::string& sprite() const { return sprite_; }
    // Shows a texture directly (clears the sprite name).
    void SetTexture(TextureId texture);
    TextureId texture() const { return texture_; }
    // Sets only the alpha, 0..1.
    void SetAlpha(float alpha) { color.a = alpha; }

    void AppendDraw(std::vector<DrawItem>& items) const override;
    bool Contains(Vec2 world) const override;

  private:
    std::string sprite_;
    mutable TextureId texture_ = 0;  // filled when the sprite is first drawn
};

}  // namespace engine
