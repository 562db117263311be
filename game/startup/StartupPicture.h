#pragma once

#include <filesystem>

#include "engine/base/DrawList.h"
#include "engine/runtime/Component.h"

namespace engine {
class Renderer;
}

namespace NUX::TARVIO {

// Shows the loose start-up picture on its object's Image. The picture is a
// file of its own beside the bundles, so it is on screen before any bundle
// is read. It is sized like a scene picture, 100 pixels to the unit, for
// ZANScaler to stretch. A picture that cannot be read leaves the Image a
// plain dark green: the game still starts.
class StartupPicture : public engine::Component {
  public:
    // Pixels of the picture per world unit before it is scaled.
    static constexpr float kPixelsPerUnit = 100;

    std::filesystem::path file;  // wired by the builder

    engine::TextureId texture() const { return texture_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Renderer* renderer_ = nullptr;
    engine::TextureId texture_ = 0;
};

}  // namespace NUX::TARVIO
