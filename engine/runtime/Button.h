#pragma once

#include <functional>

#include "base/Event.h"
#include "engine/runtime/Component.h"

namespace engine {

// Makes its object clickable. The hit area is a raycast-target graphic on the
// object or one of its children (usually an Image). A click is the primary
// button going down and up on the same button while it is interactable; only
// the top-most hit object is asked, so a button under another one gets nothing.
class Graphic;

class Button : public Component {
  public:
    // Adds a click handler; handlers run in the order they were added. The
    // id removes it again.
    NUX::CORE::Event<>::Id AddListener(std::function<void()> handler) {
        return onClick.Subscribe(std::move(handler));
    }
    void RemoveListener(NUX::CORE::Event<>::Id id) { onClick.Unsubscribe(id); }
    // Accepts clicks or not; the object's Image shows the grey look when not.
    void SetInteractable(bool on);
    bool interactable() const { return interactable_; }
    // Runs the handlers as a click would (no check of activity).
    void Invoke();

    NUX::CORE::Event<> onClick;

  protected:
    void Awake() override;

  private:
    bool interactable_ = true;
};

// The Button a click on this graphic goes to: on its object or above it; null
// for none (or no graphic).
Button* ButtonOf(const Graphic* hit);

}  // namespace engine
