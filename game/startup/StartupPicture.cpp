/*
 * Sizes and colours the object's Image as a plain ground first, then replaces that with the
 * picture read from a loose file, so a failed read or decode leaves the ground showing. The
 * texture made in Awake is held until OnDestroy hands it back to the renderer.
 */
#include "game/startup/StartupPicture.h"

#include <span>
#include <string>

#include "engine/base/Backend.h"
#include "engine/log/Log.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Image.h"
#include "engine/services/AtomicFile.h"
#include "game/ui/Palette.h"

namespace NUX::TARVIO {
namespace {

// Until the picture is read: its ground over the whole 1280 x 720 view.
constexpr float kViewPixelsWide = 1280, kViewPixelsHigh = 720;

}  // namespace

void StartupPicture::Awake() {
    auto* image = GetComponent<engine::Image>();
    if (image == nullptr) {
        return;
    }
    image->color = ui::kStartupGround;
    // 1280 x 720 pixels at 100 to the unit give 12.8 x 7.2 world units.
    image->size = {kViewPixelsWide / kPixelsPerUnit, kViewPixelsHigh / kPixelsPerUnit};
    renderer_ = app().renderer();
    if (renderer_ == nullptr) {
        return;  // nothing is drawn
    }
    std::string bytes;
    if (!engine::ReadWholeFile(file, &bytes)) {
        engine::Log::Warning("start-up picture", "cannot read ", file);
        return;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    texture_ = renderer_->CreateTexture(std::span(data, bytes.size()));
    if (texture_ == 0) {
        engine::Log::Warning("start-up picture", file, " is not a picture");
        return;
    }
    const engine::Vec2 pixels = renderer_->TextureSize(texture_);
    image->size = {pixels.x / kPixelsPerUnit, pixels.y / kPixelsPerUnit};
    image->color = ui::kWhite;
    image->SetTexture(texture_);
}

void StartupPicture::OnDestroy() {
    // An Awake that returned early leaves the renderer null or the id 0, and then there is nothing
    // to release.
    if (renderer_ != nullptr && texture_ != 0) {
        renderer_->DestroyTexture(texture_);
    }
    // With the id back at 0 a second call releases nothing.
    texture_ = 0;
}

}  // namespace NUX::TARVIO
