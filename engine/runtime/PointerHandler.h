#pragma once

#include "engine/media/DrawList.h"

namespace engine {

// What a pointer handler is told.
struct PointerEvent {
    Vec2 position;   // world point now
    Vec2 pressedAt;  // world point where the button went down
    Vec2 delta;      // movement since the previous event
};

// Mix into a Component to receive the pointer: the component on the top-most
// hit object (or its nearest ancestor with one) gets OnPointerDown; while the
// button is held it gets OnDrag every frame; then OnPointerUp, wherever the
// pointer is by then.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
};

}  // namespace engine
