#pragma once

#include <string>

#include "engine/runtime/Graphic.h"

namespace engine {

// A line (or wrapped block) of UTF-8 text anchored at its object's position:
// the left end, the middle or the right end of its middle line, by `align`.
class Text : public Graphic {
  public:
    std::string text;         // UTF-8
    FontId font = 0;          // 0 = the renderer's default font
    float lineHeight = 0.3f;  // world units, before the object's scale
    TextAlign align = TextAlign::Center;
    float maxWidth = 0;  // world units; 0 = one line
    Vec2 hitSize{0, 0};  // hit area when it is a raycast target

    void AppendDraw(std::vector<DrawItem>& items) const override;
    bool Contains(Vec2 world) const override;
};

}  // namespace engine
