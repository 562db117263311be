#pragma once

#include "engine/base/DrawList.h"

namespace engine {

// The part of the drawable area that shows the camera's design view, in
// drawable pixels. Whatever the window shape, the design aspect is kept and
// the rest of the window becomes black bars (left/right or top/bottom).
struct Viewport {
    float x = 0;       // left edge, drawable pixels
    float y = 0;       // top edge, drawable pixels
    float width = 0;   // drawable pixels
    float height = 0;  // drawable pixels
};

// Largest rectangle of the design aspect centred in a drawable area.
Viewport FitViewport(Vec2 drawablePixels, float designAspect);

// Drawable pixels per world unit for this viewport and camera.
float PixelsPerUnit(const Viewport& view, const Camera& camera);

// World point -> drawable pixel (y grows downwards on screen, upwards in the world).
Vec2 WorldToPixel(const Viewport& view, const Camera& camera, Vec2 world);

// Drawable pixel -> world point; the inverse of WorldToPixel.
Vec2 PixelToWorld(const Viewport& view, const Camera& camera, Vec2 pixel);

// Window point (what mouse events report) -> drawable pixel. On HiDPI screens
// the drawable area has more pixels than the window has points.
Vec2 WindowToDrawable(Vec2 windowPoint, Vec2 windowPoints, Vec2 drawablePixels);

}  // namespace engine
