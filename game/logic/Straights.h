#pragma once

#include <array>
#include <cstdint>

#include "base/Bits.h"
#include "core/Rank.h"

namespace NUX::TARVIO {

using NUX::CORE::Rank;

// One five-card straight: its ranks in straight order (first rank keys it).
struct StraightInfo {
    Rank first;
    std::array<Rank, 5> ranks;
    std::uint64_t rankBits;  // bit r per rank
    bool royal;              // 10-J-Q-K-A

    // Card mask of the four cards of the i-th rank.
    constexpr std::uint64_t RankCards(int i) const { return NUX::CORE::RankMask(ranks[i]); }
    // Card mask of all twenty cards of the five ranks.
    constexpr std::uint64_t AllCards() const {
        std::uint64_t m = 0;
        for (Rank r : ranks) {
            m |= NUX::CORE::RankMask(r);
        }
        return m;
    }
};

// The ten straights, lowest first: A-2-3-4-5, 2-3-4-5-6, 3-4-5-6-7 ... 10-J-Q-K-A.
// Runs over the top (J-Q-K-A-2 and beyond) are not straights.
inline constexpr std::array<StraightInfo, 10> kStraights = [] {
    std::array<StraightInfo, 10> table{};
    auto make = [](Rank first, std::array<Rank, 5> ranks, bool royal) {
        std::uint64_t bits = 0;
        for (Rank r : ranks) {
            bits |= 1ull << static_cast<int>(r);
        }
        return StraightInfo{first, ranks, bits, royal};
    };
    table[0] = make(Rank::_Ace, {Rank::_Ace, Rank::_2, Rank::_3, Rank::_4, Rank::_5}, false);
    table[1] = make(Rank::_2, {Rank::_2, Rank::_3, Rank::_4, Rank::_5, Rank::_6}, false);
    for (int s = 0; s <= 7; ++s) {
        std::array<Rank, 5> ranks{};
        for (int i = 0; i < 5; ++i) {
            ranks[i] = static_cast<Rank>(s + i);
        }
        table[2 + s] = make(static_cast<Rank>(s), ranks, s == 7);
    }
    return table;
}();

// Index into kStraights of the straight whose rank mask is exactly rankBits; -1 if none.
inline constexpr std::array<std::int8_t, 8192> kStraightOfRanks = [] {
    std::array<std::int8_t, 8192> t{};
    t.fill(-1);
    for (int i = 0; i < 10; ++i) {
        t[kStraights[i].rankBits] = static_cast<std::int8_t>(i);
    }
    return t;
}();

inline int StraightOfRanks(std::uint64_t rankBits) {
    return rankBits < 8192 ? kStraightOfRanks[rankBits] : -1;
}

// Index of the straight formed by the five cards of m (distinct ranks assumed); -1 if none.
inline int StraightOfCards(std::uint64_t m) {
    return StraightOfRanks(NUX::CORE::RankBits(m));
}

}  // namespace NUX::TARVIO
