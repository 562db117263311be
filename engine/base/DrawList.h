#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What one frame asks the screen to show, in world units. The scene side
// (widgets) fills it; a renderer (SDL2 window, software PNG) draws it. The
// camera is orthographic: the view is cameraSize * 2 units tall and
// designAspect times that wide, centred on cameraCenter, letterboxed into
// whatever window shape the renderer has.

struct Vec2 {
    float x = 0;
    float y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// An axis-aligned box in world units.
struct Rect {
    Vec2 min;
    Vec2 max;

    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool operator==(const Rect&) const = default;
};

using TextureId = std::uint32_t;  // 0 = no texture (draws a plain tinted rectangle)
using FontId = std::uint32_t;     // 0 = the renderer's default font

enum class TextAlign { Left, Center, Right };

struct SpriteDraw {
    TextureId texture = 0;
    Vec2 center;            // world units
    Vec2 size;              // world units
    float rotationDeg = 0;  // counter-clockwise
    Color tint;             // multiplies the texture; alpha included
    bool operator==(const SpriteDraw&) const = default;
};

struct TextDraw {
    FontId font = 0;
    std::string utf8;
    float lineHeight = 0.3f;  // world units (font size)
    Color color;
    TextAlign align = TextAlign::Center;
    Vec2 anchor;         // world point: left/centre/right of the text's middle line
    float maxWidth = 0;  // world units; 0 = no wrapping
    bool operator==(const TextDraw&) const = default;
};

struct DrawItem {
    enum class Kind { Sprite, Text } kind = Kind::Sprite;
    int order = 0;         // drawing order: higher draws later (on top); ties keep insertion order
    bool clipped = false;  // only the part inside `clip` shows
    Rect clip;             // world units
    SpriteDraw sprite;
    TextDraw text;
    bool operator==(const DrawItem&) const = default;
};

struct Camera {
    Vec2 center;
    float size = 5.0f;  // half the view height in world units
    float designAspect = 16.0f / 9.0f;
    bool operator==(const Camera&) const = default;
};

// Two equal lists draw the same picture on the same output: a frame whose list
// equals the one on screen need not be presented.
struct DrawList {
    Camera camera;
    Color clear{0, 0, 0, 1};
    std::vector<DrawItem> items;  // renderers draw in stable order of `order`
    bool operator==(const DrawList&) const = default;
};

}  // namespace engine
