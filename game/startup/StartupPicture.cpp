#include "game/startup/StartupPicture.h"

#include <span>
#include <string>

#include "engine/base/Backend.h"
#include "engine/log/Log.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Image.h"
#include "engine/services/AtomicFile.h"

namespace NUX::TARVIO {

void StartupPicture::Awake() {
    auto* image = GetComponent<engine::Image>();
    if (image == nullptr) {
        return;
    }
    image->color = {0.07f, 0.30f, 0.17f, 1};
    image->size = {1280 / kPixelsPerUnit, 720 / kPixelsPerUnit};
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
    image->color = {1, 1, 1, 1};
    image->SetTexture(texture_);
}

void StartupPicture::OnDestroy() {
    if (renderer_ != nullptr && texture_ != 0) {
        renderer_->DestroyTexture(texture_);
    }
    texture_ = 0;
}

}  // namespace NUX::TARVIO
