#include "game/table/ZANGroupCard.h"

#include <cmath>

#include "game/menu/SoundClips.h"
#include "game/menu/ZANSoundManager.h"
#include "game/table/ZANGamePlay.h"

namespace NUX::TARVIO {

void ZANGroupCard::Start() {
    if (ZANGamePlay* table = ZANGamePlay::instance.get()) {
        cardInPanel = table->cardInPanel;
        _Index = table->GetObjectIndex(&gameObject());
    }
}

void ZANGroupCard::OnPointerDown(const engine::PointerEvent& e) {
    selected = true;
    const engine::Vec3 at = gameObject().WorldPosition();
    grab_ = {at.x - e.position.x, at.y - e.position.y};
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
    gameObject().SetWorldPosition({e.position.x + grab_.x, e.position.y + grab_.y, 0});
}

void ZANGroupCard::OnPointerUp(const engine::PointerEvent&) {
    ZANGamePlay* table = ZANGamePlay::instance.get();
    if (table != nullptr && picked && table->CurrentClickedIndex == _Index) {
        const engine::Vec3 here = gameObject().WorldPosition();
        for (int i = 0; i < static_cast<int>(cardInPanel.size()); ++i) {
            const engine::Image* other = cardInPanel[static_cast<std::size_t>(i)];
            if (i == _Index || other == nullptr) {
                continue;
            }
            const engine::Vec3 there = other->gameObject().WorldPosition();
            if (std::hypot(there.x - here.x, there.y - here.y) < kDropReach) {
                _FocusIndex = i;  // the highest position within reach wins
            }
        }
        if (_FocusIndex != -1) {
            if (ZANSoundManager* sound = ZANSoundManager::instance.get()) {
                sound->_PlayEffect(SoundClips::kDrop);
            }
            table->SwapSprite(_Index, _FocusIndex);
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
