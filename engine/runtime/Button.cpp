#include "engine/runtime/Button.h"

#include "engine/runtime/Graphic.h"
#include "engine/runtime/Image.h"

namespace engine {

void Button::Awake() {
    SetInteractable(interactable_);
}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    if (Image* image = GetComponent<Image>())
        image->greyed = !on;
}

void Button::Invoke() {
    // A handler may change the list (or load a scene): the event runs a copy.
    onClick();
}

Button* ButtonOf(const Graphic* hit) {
    return hit ? hit->gameObject().GetComponentInParent<Button>() : nullptr;
}

}  // namespace engine
