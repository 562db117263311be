#pragma once

#include <cstdint>
#include <vector>

namespace NUX::TARVIO {

// Puts the cards of a row into the order that makes its hand easy to read:
// the made part first (higher groups before lower), kickers after, straights
// as a rising run. Lists are reordered in place; their cards never change.
class ZANSortCard {
  public:
    ZANSortCard() = default;
    ~ZANSortCard();
    ZANSortCard(const ZANSortCard&) = delete;
    ZANSortCard& operator=(const ZANSortCard&) = delete;

    static ZANSortCard* instance;
    // Registers this object unless a live one is registered already.
    void _MakeInstance();

    // Card indexes in any order -> display order.
    void _SortCard(std::vector<int>& listIndex) const;
    // Card masks in ascending index -> display order.
    void _SortCard(std::vector<std::uint64_t>& listMask) const;

    // A's card value is smaller than B's.
    static bool _CompareCard(std::uint64_t A, std::uint64_t B);
    static void _SwapSortDecrease(std::vector<std::uint64_t>& vs);
    static void _SwapSortIncrease(std::vector<std::uint64_t>& vs);
    // Positions l .. r-1 by descending suit display value (Spade, Hearts, Clubs, Diamonds).
    static void _SortSuit(std::vector<std::uint64_t>& vs, int l, int r);

    static void _SortStraightFlush(std::vector<std::uint64_t>& vs);
    static void _SortStraight(std::vector<std::uint64_t>& vs) { _SortStraightFlush(vs); }
    static void _SortFourOfAKind(std::vector<std::uint64_t>& vs);
    static void _SortFullHouse(std::vector<std::uint64_t>& vs);
    static void _SortThreeOfAKind(std::vector<std::uint64_t>& vs);
    static void _SortTwoPairs(std::vector<std::uint64_t>& vs);
    static void _SortOnePairs(std::vector<std::uint64_t>& vs);
    static void _SortFlush(std::vector<std::uint64_t>& vs) { _SwapSortDecrease(vs); }
    static void _SortHighCard(std::vector<std::uint64_t>& vs) { _SwapSortDecrease(vs); }

    // Only the registered object touches `instance`: plain ones (the
    // analysis makes its own on its threads) never read or write it.
    bool registered_ = false;
};

}  // namespace NUX::TARVIO
