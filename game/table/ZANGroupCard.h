#pragma once

#include <array>

#include "engine/runtime/Component.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/PointerHandler.h"

namespace NUX::TARVIO {

class ZANGamePlay;

// Dragging one card of the arrangement panel. Once a press on the card turns
// into a drag, the card's centre follows the pointer above every other card;
// let go, it swaps places with the card whose home is nearest the pointer
// within 1.0 world unit (the higher position of two equally near), and every
// card goes back home. Let go nearest its own home, or out of reach of every
// home, it changes nothing; a press that never becomes a drag moves nothing.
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
    // Distances closer than this count as equal.
    static constexpr float kTie = 1e-4f;

    // The position to swap with when let go at `at`, or -1.
    int DropTarget(const ZANGamePlay& table, engine::Vec3 at) const;

    int restingOrder_ = 0;
};

}  // namespace NUX::TARVIO
