#pragma once

#include "game/ui/Widgets.h"

namespace NUX::TARVIO {

// Shows or hides the object of a widget (an Image, a Text, a Button) that may
// be missing; ui::SetShown does the same for an object.
template <class Widget>
void SetShownOf(Widget* widget, bool on) {
    if (widget != nullptr) {
        widget->gameObject().SetActive(on);
    }
}

}  // namespace NUX::TARVIO
