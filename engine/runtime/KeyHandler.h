#pragma once

#include "engine/base/Keys.h"

namespace engine {

// Mix into a Component to hear key presses before the keyboard focus does
// (KeyboardFocus.h). Only handlers of the open screen are asked: the top
// panel's subtree while a panel is open, else the scene outside any panel;
// each active one in tree order until one takes the key. A key nobody takes
// moves or presses the focus.
//
//   bool OnKey(const KeyPress& press) override {
//       if (press.key != Key::S) return false;
//       SwapRows();
//       return true;
//   }
class KeyHandler {
  public:
    virtual ~KeyHandler() = default;
    // True when the key was used.
    virtual bool OnKey(const KeyPress& press) = 0;
};

}  // namespace engine
