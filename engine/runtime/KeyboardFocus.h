#pragma once

#include <vector>

#include "engine/base/Backend.h"
#include "engine/runtime/Handle.h"

namespace engine {

class App;
class Button;
class Component;

// Play by keyboard: a focus over the buttons of the open screen, in the
// conventions of desktop programs. Tab and Shift+Tab walk the buttons in
// reading order (rows from the top, each from the left), the arrows go to
// the nearest button that way, Enter and Space press the focused one. The
// first key after the pointer moved only shows the focus again, where it
// was, so no key lands on a button nobody saw. Keys go to the screen's
// KeyHandlers first.
//
// "The buttons of the open screen" are those a click at their centre would
// press: active, interactable, in view, not under an open dialog nor
// covered. The
// focus is drawn, as a gold rim round the button, only from the first key
// until the pointer moves.
class KeyboardFocus {
  public:
    // This frame's keys: handlers first, then the focus. The pointer moving
    // or going down hides the focus.
    void Route(App& app, const InputFrame& input);

    // The focused button while it is still one of the open screen's, else null.
    Button* focused(const App& app) const;
    // A key was used since the pointer last moved: focus pictures show.
    bool shown() const { return shown_; }
    // Takes the focus off every button (a screen moving a focus of its own);
    // it stays shown.
    void Clear() { focused_.reset(); }

    // The rim round the focused button, while shown, on top of everything.
    void AppendRim(const App& app, std::vector<DrawItem>& items) const;
    Color rimColor{0.95f, 0.76f, 0.31f, 1};

  private:
    bool Handled(App& app, const KeyPress& press) const;
    void Navigate(App& app, const KeyPress& press);

    Handle<Component> focused_;
    bool shown_ = false;
    bool pointerKnown_ = false;
    Vec2 lastPointer_;
};

// The buttons a click at their centre would press, in reading order.
std::vector<Button*> FocusableButtons(const App& app);

}  // namespace engine
