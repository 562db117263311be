#pragma once

#include <cstdint>

#include "core/Rank.h"

namespace NUX::CORE {

// One card as a small immutable value. A card built from an invalid index or
// mask keeps the offending index (or -1) and has mask 0, so it joins no set.
class Card {
  public:
    // Card of index rank * 4 + suit; mask 0 when the index is not 0..51.
    explicit Card(std::int32_t index);
    // Card of a single-bit mask; index -1 and mask 0 for any other mask.
    explicit Card(std::uint64_t mask);

    // True exactly when 0 <= index < 52.
    static constexpr bool ValidIndex(std::int32_t index) {
        return index >= 0 && index < kCardCount;
    }

    std::int32_t Index() const { return _index; }
    std::uint64_t Mask() const { return _mask; }
    std::int32_t SuitIndex() const { return static_cast<std::int32_t>(_suit); }
    std::int32_t RankIndex() const { return static_cast<std::int32_t>(_rank); }
    Suit GetSuit() const { return _suit; }
    Rank GetRank() const { return _rank; }
    // Scoring values installed in the Controller; 0 until the game installs them.
    std::int32_t SuitValue() const;
    std::int32_t RankValue() const;

  private:
    std::int32_t _index = -1;
    std::uint64_t _mask = 0;
    Suit _suit = Suit::_Spade;
    Rank _rank = Rank::_3;
};

}  // namespace NUX::CORE
