/*
 * Converts between window points, drawable pixels and world units. FitViewport yields the
 * rectangle that the pixel and world conversions take, and PixelsPerUnit gives both directions the
 * same scale. Sizes of zero or less give an empty viewport, a zero scale or a fallback point.
 */
#include "engine/media/Viewport.h"

namespace engine {

Viewport FitViewport(Vec2 drawablePixels, float designAspect) {
    if (drawablePixels.x <= 0 || drawablePixels.y <= 0 || designAspect <= 0) {
        return {};
    }
    const float windowAspect = drawablePixels.x / drawablePixels.y;
    Viewport view;
    if (windowAspect > designAspect) {
        // Wider than the design: bars left and right.
        view.height = drawablePixels.y;
        // A 1920 x 1080 area with a 4:3 design gives width 1440 and x = 240.
        view.width = drawablePixels.y * designAspect;
        view.x = (drawablePixels.x - view.width) * 0.5f;
    } else {
        // Taller than the design: bars top and bottom.
        view.width = drawablePixels.x;
        view.height = drawablePixels.x / designAspect;
        view.y = (drawablePixels.y - view.height) * 0.5f;
    }
    return view;
}

float PixelsPerUnit(const Viewport& view, const Camera& camera) {
    if (camera.size <= 0) {
        return 0;
    }
    // camera.size is half the visible height: 1080 pixels at size 5 give 108 pixels per unit.
    return view.height / (2.0f * camera.size);
}

Vec2 WorldToPixel(const Viewport& view, const Camera& camera, Vec2 world) {
    const float ppu = PixelsPerUnit(view, camera);
    return {view.x + view.width * 0.5f + (world.x - camera.center.x) * ppu,
            view.y + view.height * 0.5f - (world.y - camera.center.y) * ppu};
}

Vec2 PixelToWorld(const Viewport& view, const Camera& camera, Vec2 pixel) {
    const float ppu = PixelsPerUnit(view, camera);
    if (ppu <= 0) {
        // A zero scale has no inverse, so every pixel maps to the camera's centre.
        return camera.center;
    }
    return {camera.center.x + (pixel.x - view.x - view.width * 0.5f) / ppu,
            camera.center.y - (pixel.y - view.y - view.height * 0.5f) / ppu};
}

Vec2 WindowToDrawable(Vec2 windowPoint, Vec2 windowPoints, Vec2 drawablePixels) {
    if (windowPoints.x <= 0 || windowPoints.y <= 0) {
        return windowPoint;
    }
    return {windowPoint.x * drawablePixels.x / windowPoints.x,
            windowPoint.y * drawablePixels.y / windowPoints.y};
}

}  // namespace engine
