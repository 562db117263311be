#pragma once

#include <array>

#include "engine/runtime/Component.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/PointerHandler.h"

namespace NUX::TARVIO {

// Dragging one card of the arrangement panel. Once a press on the card turns
// into a drag, the card follows the pointer (keeping the point it was picked
// up by) above every other card; dropped within 1.0 world unit of other panel
// cards it swaps places with the one at the highest position among them, and
// every card goes back home. A press that never becomes a drag moves nothing.
class ZANGroupCard : public engine::Component, public engine::PointerHandler {
  public:
    // Distance (world units) within which a dropped card finds its partner.
    static constexpr float kDropReach = 1.0f;
    // Drawing order of the card being dragged: above the whole panel.
    static constexpr int kDraggedOrder = 300;

    std::array<engine::Image*, 13> cardInPanel{};
    bool selected = false;
    bool picked = false;
    int _Index = -1;
    int _FocusIndex = -1;

    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

  protected:
    void Start() override;

  private:
    engine::Vec2 grab_{};  // card centre minus the pointer when picked up
    int restingOrder_ = 0;
};

}  // namespace NUX::TARVIO
