/*
 * Holds the undealt cards in order: Reset fills and shuffles, GetCards removes from the front.
 */
#include "core/Deck.h"

#include "core/Utils.h"

namespace NUX::CORE {

Deck::Deck() {
    Reset();
}

void Deck::Reset() {
    _cards.clear();
    _cards.reserve(kCardCount);
    for (int i = 0; i < kCardCount; ++i) {
        _cards.emplace_back(i);
    }
    Shuffle();
}

void Deck::Shuffle() {
    // Randomize empties its argument, so its result must be assigned back or no cards would
    // remain.
    _cards = Utils::Randomize(_cards);
}

std::vector<Card> Deck::GetCards(int count) {
    std::vector<Card> dealt;
    if (count < 0 || count > Count()) {
        return dealt;
    }
    dealt.assign(_cards.begin(), _cards.begin() + count);
    _cards.erase(_cards.begin(), _cards.begin() + count);
    return dealt;
}

}  // namespace NUX::CORE
