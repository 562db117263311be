#pragma once

#include <string>

#include "engine/runtime/Graphic.h"

namespace engine {

// A line (or wrapped block) of UTF-8 text anchored at its object's position:
// the left end, the middle or the right end of its middle line, by `align`.
// Its size is measured by the app's renderer, or by fixed metrics when there
// is none (tests), so that bounds, fitting and hit tests work either way.
//
//   caption.text = "Royal Straight Flush - Four Of A Kind - Three Of A Kind";
//   caption.fitBox = {3.6f, 0.5f};   // shrinks until it fits the button
class Text : public Graphic {
  public:
    std::string text;         // UTF-8; '\n' starts a new line
    FontId font = 0;          // 0 = the renderer's default font
    float lineHeight = 0.3f;  // world units, before the object's scale
    TextAlign align = TextAlign::Center;
    float maxWidth = 0;  // world units; 0 = no wrapping
    // When set, the text is drawn smaller than lineHeight (never larger) until
    // its block fits this box, in world units before the object's scale; a
    // side of 0 is not limited.
    Vec2 fitBox{0, 0};
    // Hit area around the anchor when it is a raycast target; {0, 0}: Bounds().
    Vec2 hitSize{0, 0};
    // A rim of this colour around every glyph, so that a text reads on any
    // ground; drawn when its alpha and width (world units) are above 0.
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0;

    // The line height it is drawn at, before the object's scale: lineHeight,
    // or less when fitted.
    float DrawnLineHeight() const;
    // Size of the drawn block in world units (object scale included).
    Vec2 Size() const;
    // The drawn block in the world, placed around the anchor by `align`.
    Rect Bounds() const;

    void AppendDraw(std::vector<DrawItem>& items) const override;
    bool Contains(Vec2 world) const override;

  private:
    // What the last measurement was made for, and what it found.
    struct Layout {
        std::string text;
        FontId font = 0;
        float lineHeight = -1, maxWidth = 0, scaleX = 0, scaleY = 0;
        Vec2 fitBox;
        float drawnLineHeight = 0;  // world units
        Vec2 size;                  // world units
    };
    // Measures again when anything it depends on changed since last time.
    const Layout& Measure() const;

    mutable Layout layout_;
};

}  // namespace engine
