#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace engine {

// Shows its object's graphics and its whole subtree only inside a rectangle
// of `size` centred on the object (world units before the object's scale; the
// object's rotation is ignored). Clips nest: inside another one only the
// overlap shows. What is clipped away is not hit either. For list pages and
// boards that scroll:
//
//   GameObject& page = app.CreateObject("HistoryPage", &board);
//   page.AddComponent<engine::ClipRect>().size = {12, 5};
//   GameObject& rows = app.CreateObject("Rows", &page);   // moved to scroll
class ClipRect : public Component {
  public:
    Vec2 size{1, 1};

    // The rectangle in the world.
    Rect WorldRect() const;
};

}  // namespace engine
