#include "game/table/ZANGroupCard.h"

#include <algorithm>
#include <cmath>

#include "game/table/ZANGamePlay.h"

namespace NUX::TARVIO {

void ZANGroupCard::Start() {
    if (ZANGamePlay* table = ZANGamePlay::instance.get()) {
        cardInPanel = table->cardInPanel;
        _Index = table->GetObjectIndex(&gameObject());
    }
}

void ZANGroupCard::OnPointerDown(const engine::PointerEvent&) {
    selected = true;
}

void ZANGroupCard::OnDrag(const engine::PointerEvent& e) {
    if (!selected || !e.dragging) {
        return;
    }
    engine::Image* image = GetComponent<engine::Image>();
    if (!picked) {
        picked = true;
        if (ZANGamePlay* table = ZANGamePlay::instance.get()) {
            table->CurrentClickedIndex = _Index;
        }
        if (image != nullptr) {
            restingOrder_ = image->order;
            image->order = kDraggedOrder;
        }
    }
    // The card's centre follows the pointer, so the card the player sees
    // under the pointer is the one it lands on.
    gameObject().SetWorldPosition({e.position.x, e.position.y, 0});
}

int ZANGroupCard::DropTarget(const ZANGamePlay& table, engine::Vec3 at) const {
    int nearest = -1;
    float nearestDistance = kDropReach;
    for (int i = 0; i < static_cast<int>(table._Positions.size()); ++i) {
        if (cardInPanel[i] == nullptr) {
            continue;
        }
        const engine::Vec3 home = table._Positions[i];
        const float d = std::hypot(home.x - at.x, home.y - at.y);
        // Equal distances (within float noise) go to the higher position.
        if (d < kDropReach && d <= nearestDistance + kTie) {
            nearest = i;
            nearestDistance = std::min(d, nearestDistance);
        }
    }
    // Let go nearest its own home, the card stays where it was.
    return nearest == _Index ? -1 : nearest;
}

void ZANGroupCard::OnPointerUp(const engine::PointerEvent&) {
    ZANGamePlay* table = ZANGamePlay::instance.get();
    if (table != nullptr && picked && table->CurrentClickedIndex == _Index) {
        _FocusIndex = DropTarget(*table, gameObject().WorldPosition());
        if (_FocusIndex != -1) {
            table->SwapPanelCards(_Index, _FocusIndex);
        }
    }
    if (picked) {
        if (engine::Image* image = GetComponent<engine::Image>()) {
            image->order = restingOrder_;
        }
    }
    selected = false;
    picked = false;
    _FocusIndex = -1;
    if (table != nullptr) {
        table->ResetCardsPosition();
    }
}

}  // namespace NUX::TARVIO
