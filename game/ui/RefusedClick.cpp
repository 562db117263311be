/*
 * Runs onRefused when a press ends over this object without a drag, unless an interactable button
 * there would take the click itself.
 */
#include "game/ui/RefusedClick.h"

#include "engine/runtime/App.h"
#include "engine/runtime/Button.h"
#include "engine/runtime/Graphic.h"

namespace NUX::TARVIO::ui {

void RefusedClick::OnPointerUp(const engine::PointerEvent& e) {
    const engine::Button* button = GetComponent<engine::Button>();
    if (e.dragging || !onRefused || (button != nullptr && button->interactable())) {
        return;
    }
    // Released over this object, as a click would be.
    const engine::Graphic* hit = app().HitTest(e.position);
    // Climbs from the hit graphic through its parents, so a release over a child counts too.
    for (const engine::GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent()) {
        if (o == &gameObject()) {
            onRefused();
            return;
        }
    }
}

}  // namespace NUX::TARVIO::ui
