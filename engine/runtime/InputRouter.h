#pragma once

#include "engine/base/Backend.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/KeyboardFocus.h"

namespace engine {

class App;
class Component;
class PointerHandler;

// Hands one frame's input to whoever should hear it, in this order:
//   back key  the top panel's onBack, when it has one (then the scene does not see it)
//   keys      the open screen's KeyHandlers, then the keyboard focus (KeyboardFocus.h)
//   wheel     OnScroll of the pointer handler under the pointer
//   press     OnPointerDown of the handler under it; the Button under it is remembered
//   held      past App::dragThreshold: OnBeginDrag once, then OnDrag every frame;
//             a press that became a drag clicks nothing
//   release   OnEndDrag (after a drag), OnPointerUp, then the click when the press
//             and the release are on the same interactable Button
// "Under the pointer" is App::HitTest, so open panels capture the pointer.
class InputRouter {
  public:
    // Routes this frame's input; the app calls it once per frame.
    void Route(App& app, const InputFrame& input);
    // An open panel took this frame's back key.
    bool backTaken() const { return backTaken_; }
    KeyboardFocus& focus() { return focus_; }
    const KeyboardFocus& focus() const { return focus_; }

  private:
    void RouteBack(App& app, const InputFrame& input);
    void RoutePointer(App& app, const InputFrame& input);
    // The pressed handler while its component is still active and enabled.
    PointerHandler* Live() const;
    void Forget();

    bool backTaken_ = false;
    KeyboardFocus focus_;
    Handle<Component> pressedButton_;
    Handle<Component> target_;  // the component of `handler_`
    PointerHandler* handler_ = nullptr;
    bool dragging_ = false;  // the press went past the drag threshold
    Vec2 pressedAt_, lastPointer_;
};

}  // namespace engine
