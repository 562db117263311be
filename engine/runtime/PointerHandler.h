#pragma once

#include "engine/base/DrawList.h"

namespace engine {

// What a pointer handler is told.
struct PointerEvent {
    Vec2 position;          // world point now
    Vec2 pressedAt;         // world point where the button went down
    Vec2 delta;             // movement since the previous event
    bool dragging = false;  // the press has become a drag
    float scroll = 0;       // OnScroll: wheel notches, positive away from the player
};

// Mix into a Component to receive the pointer. The component on the top-most
// hit object (or its nearest ancestor with one) gets the press:
//   OnPointerDown  the button went down on it
//   OnBeginDrag    once, the first held frame the pointer is more than
//                  App::dragThreshold away from where it went down
//   OnDrag         every held frame from then on (the begin frame too)
//   OnEndDrag      the button went up after a drag began
//   OnPointerUp    the button went up, wherever the pointer is by then
//   OnScroll       the mouse wheel turned over it (pressed or not)
// A press that became a drag clicks no button, not even the one it began on.
// A handler whose component is switched off or hidden hears nothing more of
// the press.
//
//   void OnBeginDrag(const PointerEvent&) override { gameObject().BringToFront(); }
//   void OnDrag(const PointerEvent& e) override {
//       gameObject().SetWorldPosition({e.position.x, e.position.y, 0});
//   }
//   void OnEndDrag(const PointerEvent& e) override {
//       gameObject().SendBack();
//       for (GameObject* o : app().HitTestAll(e.position, &gameObject())) ...
//   }
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}
};

}  // namespace engine
