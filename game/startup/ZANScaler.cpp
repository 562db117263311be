/*
 * Sets the object's local scale once, in Start, from the Image's size, the parent's scale and the
 * letterboxed view. Later changes to any of them are not followed, so the Image must have its
 * final size by then; StartupPicture sets it in Awake.
 */
#include "game/startup/ZANScaler.h"

#include "engine/media/Viewport.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Image.h"

namespace NUX::TARVIO {

// The view is 2s units high and 2s * W / H wide. A 12.8 x 7.2 picture with s = 5 on 1280 x 720
// gets 17.78 / 12.8 and 10 / 7.2, both about 1.39. Each axis is scaled by itself, so a picture of
// another shape is distorted.
engine::Vec2 ZANScaler::CoverScale(float w, float h, float s, engine::Vec2 screenPixels) {
    // Zero sizes would divide by zero below.
    if (w <= 0 || h <= 0 || screenPixels.x <= 0 || screenPixels.y <= 0) {
        return {1, 1};
    }
    return {2 * s * screenPixels.x / screenPixels.y / w, 2 * s / h};
}

void ZANScaler::Start() {
    const auto* image = GetComponent<engine::Image>();
    if (image == nullptr) {
        return;
    }
    engine::GameObject& object = gameObject();
    // The picture's world size at local scale 1.
    const engine::Vec3 parentScale =
        object.parent() != nullptr ? object.parent()->WorldScale() : engine::Vec3{1, 1, 1};
    const float w = image->size.x * parentScale.x;
    const float h = image->size.y * parentScale.y;

    const engine::Camera& camera = app().camera();
    const engine::Vec2 window =
        app().window() != nullptr ? app().window()->PixelSize() : engine::Vec2{1280, 720};
    const engine::Viewport view = engine::FitViewport(window, camera.designAspect);
    const engine::Vec2 scale = CoverScale(w, h, camera.size, {view.width, view.height});
    object.localScale = {scale.x, scale.y, object.localScale.z};
}

}  // namespace NUX::TARVIO
