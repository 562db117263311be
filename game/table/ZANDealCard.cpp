/*
 * Plays the deal of a new match as a timed routine and reports its end through the manager's dealt
 * flag. Awake sets that flag from the playing flag, Start reads both to choose between flying the
 * piles and hiding them, and _Move raises the flag after the last cards land. ZANGamePlay polls it
 * in Update and clears it before splitting the deal.
 */
#include "game/table/ZANDealCard.h"

#include "engine/runtime/App.h"
#include "engine/runtime/Instance.h"
#include "engine/runtime/Tweens.h"
#include "game/services/SoundClips.h"
#include "game/services/ZANSoundManager.h"
#include "game/state/ZANGameManager.h"

namespace NUX::TARVIO {
namespace {

// Flying cards draw above the pile, each later one above the earlier ones.
constexpr int kFlightOrder = 400;

}  // namespace

IntArray<engine::Image*, 13>& ZANDealCard::Pile(int seat) {
    switch (seat) {
        case 0:
            return cardDealsPlayer1;
        case 1:
            return cardDealsPlayer2;
        case 2:
            return cardDealsPlayer3;
        default:
            return cardDealsPlayer4;
    }
}

void ZANDealCard::Awake() {
    engine::ClaimInstance(instance, this);
    ZANGameManager& manager = GameManager();
    // A resumed match counts as dealt at once, so the table goes on without the animation.
    manager._SetDeadlCardDone(manager._GetPlaying() != 0);
}

void ZANDealCard::Start() {
    ZANGameManager& manager = GameManager();
    const int playing = manager._GetPlaying();
    const bool done = manager._GetDeadlCardDone();
    // If the table controller had already stored its new deal, playing would be 1 here: the piles
    // would be hidden and nothing would raise the flag the table waits for.
    if (playing == 0 && !done) {
        _DealCards(true);
    } else if (playing == 1) {
        _DealCards(false);
    }
}

void ZANDealCard::SetCardBack(const std::string& sprite) {
    for (int seat = 0; seat < 4; ++seat) {
        for (engine::Image* card : Pile(seat)) {
            if (card != nullptr) {
                card->SetSprite(sprite);
            }
        }
    }
}

void ZANDealCard::HidePiles() {
    for (int seat = 0; seat < 4; ++seat) {
        for (engine::Image* card : Pile(seat)) {
            if (card != nullptr) {
                card->gameObject().SetActive(false);
            }
        }
    }
    for (engine::GameObject* marker : playerPos) {
        if (marker != nullptr) {
            marker->SetActive(false);
        }
    }
}

void ZANDealCard::_DealCards(bool status) {
    if (!status) {
        HidePiles();
        return;
    }
    const int back = GameManager()._GetIndexCardBack();
    // An index outside the list leaves the piles with the pictures they already have.
    if (back >= 0 && back < static_cast<int>(listCardBack.size())) {
        SetCardBack(listCardBack[back]);
    }
    for (engine::GameObject* marker : playerPos) {
        if (marker != nullptr) {
            marker->SetActive(false);
        }
    }
    StartRoutine(_Move());
}

engine::Routine ZANDealCard::_Move() {
    // Waits count from the start of the deal, not from the frame the last one
    // ended on, so that frame steps do not add up: 1.78 s at any frame rate.
    const double start = app().time();
    engine::App& a = app();
    const auto at = [&a, start](double offset) {
        // The microsecond of slack keeps a wait from slipping a whole frame when the target rounds
        // to just above the clock.
        return engine::WaitUntil{[&a, t = start + offset] { return a.time() >= t - 1e-6; }};
    };
    double offset = kLeadSeconds + kPassSeconds;
    co_await at(offset);
    for (int pass = 0; pass < 13; ++pass) {
        PlayEffect(SoundClips::kDeal);
        for (int seat = 0; seat < 4; ++seat) {
            engine::Image* card = Pile(seat)[pass];
            const engine::GameObject* marker = playerPos[seat];
            if (card == nullptr || marker == nullptr) {
                continue;
            }
            // Orders run from 400 to 400 + 12 * 4 + 3 = 451, so no two cards share one.
            card->order = kFlightOrder + pass * 4 + seat;
            engine::GameObject& body = card->gameObject();
            a.tweens().MoveTo(body, marker->WorldPosition(), kFlightSeconds, engine::Ease::OutQuad);
            a.tweens().RotateTo(body, 360, kFlightSeconds, engine::Ease::OutQuad);
        }
        // The first pass leaves at 0.16 s and twelve gaps of 0.06 s put the last at 0.88 s; its
        // 0.9 s flight ends the deal at 1.78 s.
        offset += pass < 12 ? kPassSeconds : kFlightSeconds;
        co_await at(offset);
    }
    HidePiles();
    GameManager()._SetDeadlCardDone(true);
    StopAllRoutines();
}

}  // namespace NUX::TARVIO
