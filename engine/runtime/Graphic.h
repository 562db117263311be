#pragma once

#include <vector>

#include "engine/base/DrawList.h"
#include "engine/runtime/Component.h"

namespace engine {

// Something drawn each frame: the base of Image, Text and Panel. The app walks
// the active tree, asks each live graphic for its draw item, and sorts them by
// `order` inside their sorting group (ties keep tree order: later siblings
// draw on top); open panels draw above the scene (see DrawOrder). Hit tests
// use the same order, so what is seen on top is what gets the pointer.
class Graphic : public Component {
  public:
    int order = 0;               // drawing order: higher is on top
    bool raycastTarget = false;  // takes part in pointer hit tests
    Color color;                 // tint; color.a is the alpha

    // Appends this frame's draw item.
    virtual void AppendDraw(std::vector<DrawItem>& items) const = 0;
    // True when the world point lies on the graphic.
    virtual bool Contains(Vec2 world) const = 0;
};

}  // namespace engine
