#pragma once

#include <cstdint>
#include <vector>

#include "base/Bits.h"
#include "core/Card.h"

namespace NUX::CORE {

// A set of cards held as one 64-bit mask (bit i = card index i). Card lists
// always come out in ascending card index; later code relies on that order.
// Sets are compared through Mask(), never through the object.
class Collection {
  public:
    Collection() = default;
    explicit Collection(std::uint64_t mask) : _mask(mask) {}
    explicit Collection(const Card& card) : _mask(card.Mask()) {}

    void Add(std::uint64_t mask) { _mask |= mask; }
    void Add(const Card& card) { _mask |= card.Mask(); }
    void Add(const Collection& other) { _mask |= other._mask; }

    void Remove(std::uint64_t mask) { _mask &= ~mask; }
    void Remove(const Card& card) { _mask &= ~card.Mask(); }
    void Remove(const Collection& other) { _mask &= ~other._mask; }

    std::uint64_t Mask() const { return _mask; }
    int Size() const { return PopCount(_mask); }

    // One Card per set bit, ascending index.
    std::vector<Card> GetCards() const;
    // Card indexes, ascending.
    std::vector<int> GetCardsIndex() const;
    // Single-bit masks, ascending.
    std::vector<std::uint64_t> GetCardsMask() const;

  private:
    std::uint64_t _mask = 0;
};

}  // namespace NUX::CORE
