#pragma once

#include <functional>

#include "engine/runtime/Component.h"
#include "engine/runtime/PointerHandler.h"

namespace NUX::TARVIO::ui {

// Hears a click on a button that takes none (not interactable), so that its
// owner can say why: a press and release on the object, not a drag.
class RefusedClick : public engine::Component, public engine::PointerHandler {
  public:
    std::function<void()> onRefused;

    void OnPointerUp(const engine::PointerEvent& e) override;
};

}  // namespace NUX::TARVIO::ui
