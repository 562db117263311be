/*
 * Fills the 52-card tables of names and scoring values, indexed by rank * 4 + suit. Each setter
 * stores its value and then rebuilds the scoring tables; writing to RankValues or SuitValues
 * directly would leave them stale.
 */
#include "core/Controller.h"

namespace NUX::CORE {

Controller& Controller::Instance() {
    static Controller instance;
    return instance;
}

Controller::Controller() {
    RefreshCardValues();
    for (int i = 0; i < kCardCount; ++i) {
        CardNames[i] =
            std::string(RankName(static_cast<Rank>(i / 4))) + SuitName(static_cast<Suit>(i % 4));
    }
}

void Controller::SetRankValue(Rank r, int val) {
    RankValues.Set(r, val);
    RefreshCardValues();
}

void Controller::SetSuitValue(Suit s, int val) {
    SuitValues.Set(s, val);
    RefreshCardValues();
}

void Controller::RefreshCardValues() {
    ++_valuesVersion;
    for (int i = 0; i < kCardCount; ++i) {
        _cardValues[i] =
            4 * RankValues.Get(static_cast<Rank>(i / 4)) + SuitValues.Get(static_cast<Suit>(i % 4));
        // The unsigned cast turns negative values into huge ones, so one comparison keeps the
        // shift within 0..63.
        _cardBits[i] = static_cast<unsigned>(_cardValues[i]) < 64u ? 1ull << _cardValues[i] : 0;
    }
}

}  // namespace NUX::CORE
