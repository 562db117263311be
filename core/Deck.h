#pragma once

#include <vector>

#include "core/Card.h"

namespace NUX::CORE {

// The 52-card deck; the front of the list is the next card dealt.
class Deck {
  public:
    Deck();

    // Refills the deck in index order and shuffles it.
    void Reset();
    // Shuffles the cards left (Utils::Randomize).
    void Shuffle();
    // Deals count cards from the front; an empty list, deck untouched, when
    // fewer than count remain.
    std::vector<Card> GetCards(int count);

    int Count() const { return static_cast<int>(_cards.size()); }
    const std::vector<Card>& Cards() const { return _cards; }

  private:
    std::vector<Card> _cards;
};

}  // namespace NUX::CORE
