#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Routine.h"
#include "game/logic/SeatsAndRows.h"

namespace NUX::TARVIO {

// The dealing animation of a new match: thirteen passes of a card to each
// seat, each card flying from the deal pile to its seat while it turns round
// once, then the hand-over to the table controller through the game
// manager's dealCardDone flag. A resumed match plays nothing: its piles are
// hidden. Its start step must run before ZANGamePlay's (it decides from the
// playing flag as it stood when the scene loaded; the controller sets it).
class ZANDealCard : public engine::Component {
  public:
    static inline engine::Handle<ZANDealCard> instance;

    // Seconds one card flies.
    static constexpr float kFlightSeconds = 0.9f;
    // Seconds between two passes.
    static constexpr double kPassSeconds = 0.06;
    // Seconds before the first pass.
    static constexpr double kLeadSeconds = 0.1;

    std::vector<std::string> listCardBack;
    // The face-down cards flown to seats 0, 1, 2 and 3.
    IntArray<engine::Image*, 13> cardDealsPlayer1{}, cardDealsPlayer2{}, cardDealsPlayer3{},
        cardDealsPlayer4{};
    // Where each seat's pile lands (hidden markers).
    SeatArray<engine::GameObject*> playerPos{};

    // true: shows the chosen back on every pile card and starts the flight;
    // false: hides the piles.
    void _DealCards(bool status);
    // Every pile card takes this back picture.
    void SetCardBack(const std::string& sprite);
    // Seat s's pile.
    IntArray<engine::Image*, 13>& Pile(int seat);

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Routine _Move();
    void HidePiles();
};

}  // namespace NUX::TARVIO
