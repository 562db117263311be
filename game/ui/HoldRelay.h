#pragma once

#include <functional>

#include "engine/runtime/Component.h"
#include "engine/runtime/PointerHandler.h"

namespace NUX::TARVIO::ui {

// Tells its owner when the pointer goes down on the object and when it goes
// up again (wherever it is by then): for things shown only while held.
class HoldRelay : public engine::Component, public engine::PointerHandler {
  public:
    std::function<void()> onDown;
    std::function<void()> onUp;

    void OnPointerDown(const engine::PointerEvent&) override {
        if (onDown) {
            onDown();
        }
    }
    void OnPointerUp(const engine::PointerEvent&) override {
        if (onUp) {
            onUp();
        }
    }
};

}  // namespace NUX::TARVIO::ui
