#pragma once

#include <functional>

#include "engine/runtime/Graphic.h"

namespace engine {

// A modal dialog. While its object is active the panel is on the app's panel
// stack: later-opened panels above earlier ones, every panel above the scene,
// whatever the drawing orders. It draws a backdrop over the whole view (its
// `color`, dim black by default; alpha 0 hides it) that swallows the pointer,
// so only the top panel and its subtree get pointer input.
//
// The back key goes to the top panel first: when it has an `onBack` handler,
// that runs and the scene does not see the key (App::backPressed stays false);
// without one the key reaches the scene. Only the top panel is asked.
//
//   GameObject& dialog = app.CreateObject("SettingDialog", &canvas);
//   auto& panel = dialog.AddComponent<engine::Panel>();
//   panel.onBack = [this] { _ExitSettingImage(); };   // the close button's action
//   dialog.SetActive(false);                          // built hidden
//   ...
//   dialog.SetActive(true);                           // opens: pushed on top
//
// Showing and hiding the object is opening and closing the panel; Open and
// Close say the same thing.
class Panel : public Graphic {
  public:
    Panel() {
        raycastTarget = true;
        color = {0, 0, 0, 0.6f};
    }

    // Runs on the back key while this is the top panel; unset: the scene gets the key.
    std::function<void()> onBack;

    // Shows the object; an open panel goes back to the top of the stack.
    void Open();
    // Hides the object (and so takes the panel off the stack).
    void Close();
    // On the stack.
    bool isOpen() const;
    // On top of the stack.
    bool isTop() const;

    // The backdrop: the whole view, drawn under the panel's subtree.
    void AppendDraw(std::vector<DrawItem>& items) const override;
    // Everywhere: the backdrop covers the view.
    bool Contains(Vec2) const override { return true; }
};

}  // namespace engine
