/*
 * Works out a row's type and score directly from its cards. A card is an index from 0 to 51: index
 * / 4 is the rank, Three up to Ace and then Two, and index % 4 the suit; a row is a mask of those
 * indices. Type5 counts ranks and suits, while Score takes the type from its caller and sums the
 * cards through HighCard, Plain and Grouped, which weigh them by CardValue.
 */
#pragma once

// A slow, literal transcription of the row rules (card walk, rank counts in
// first-seen order, the published straight masks and card values), used to
// check the fast mask code exhaustively.
#include <array>
#include <cstdint>
#include <vector>

#include "game/logic/ZANCardType.h"

namespace reference {

using NUX::TARVIO::ZANCardType;

// 4 * rank value + suit value: Two 1 ... Ace 13; Diamonds 0, Clubs 1, Hearts 2, Spade 3.
inline int CardValue(int index) {
    // The Ace of Spades, index 44, has rank slot 11 and suit slot 0: 4 * 13 + 3 = 55. The Two of
    // Diamonds, index 50, gives 4 * 1 + 0 = 4.
    static constexpr int kRankValue[13] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1};
    static constexpr int kSuitValue[4] = {3, 1, 0, 2};
    return 4 * kRankValue[index / 4] + kSuitValue[index % 4];
}

inline std::vector<int> Cards(std::uint64_t m) {
    std::vector<int> out;
    for (int i = 0; i < 52; ++i) {
        if (m >> i & 1) {
            out.push_back(i);
        }
    }
    return out;
}

inline bool IsStraightRanks(std::uint64_t rankMask, bool* royal) {
    // Bit 0 is Three, bit 11 Ace and bit 12 Two, so 0x1807 is Ace to Five and 0xF80, the last
    // entry, Ten to Ace.
    static constexpr std::uint64_t kMasks[10] = {0x1807, 0x100F, 0x1F,  0x3E,  0x7C,
                                                 0xF8,   0x1F0,  0x3E0, 0x7C0, 0xF80};
    for (int i = 0; i < 10; ++i) {
        if (kMasks[i] == rankMask) {
            *royal = i == 9;
            return true;
        }
    }
    return false;
}

inline ZANCardType Type5(std::uint64_t m) {
    const std::vector<int> cards = Cards(m);
    if (cards.size() != 5) {
        return ZANCardType::Unknown;
    }
    std::vector<int> rankOrder;
    std::array<int, 13> rankCount{};
    std::array<int, 4> suitCount{};
    std::uint64_t rankMask = 0;
    for (int c : cards) {
        if (rankCount[c / 4]++ == 0) {
            rankOrder.push_back(c / 4);
        }
        ++suitCount[c % 4];
        rankMask |= 1ull << (c / 4);
    }
    // Two ranks in five cards mean 3 + 2 or 4 + 1; if the pair or the single comes first, the loop
    // passes on to the other rank.
    if (rankOrder.size() == 2) {
        for (int r : rankOrder) {
            if (rankCount[r] == 3)
                return ZANCardType::FullHouse;
            if (rankCount[r] == 4)
                return ZANCardType::FourOfAKind;
        }
    }
    if (rankOrder.size() == 3) {
        for (int r : rankOrder) {
            if (rankCount[r] == 2)
                return ZANCardType::TwoPair;
            if (rankCount[r] == 3)
                return ZANCardType::ThreeOfAKind;
        }
    }
    if (rankOrder.size() == 4) {
        return ZANCardType::Pair;
    }
    bool royal = false;
    const bool straight = IsStraightRanks(rankMask, &royal);
    bool oneSuit = false;
    for (int n : suitCount) {
        oneSuit = oneSuit || n == 5;
    }
    if (straight && oneSuit) {
        return royal ? ZANCardType::RoyalStraightFlush : ZANCardType::StraightFlush;
    }
    if (oneSuit)
        return ZANCardType::Flush;
    if (straight)
        return ZANCardType::Straight;
    return ZANCardType::HighCard;
}

// Card values are distinct and at most 55, so the sum sets one bit per card without a carry, and
// the highest card outweighs all lower ones together.
inline std::uint64_t HighCard(std::uint64_t m) {
    std::uint64_t s = 0;
    for (int c : Cards(m))
        s += 1ull << CardValue(c);
    return s;
}

inline std::uint64_t Plain(std::uint64_t m) {
    std::uint64_t s = 0;
    for (int c : Cards(m))
        s += CardValue(c);
    return s;
}

inline std::uint64_t Grouped(std::uint64_t m) {
    std::array<int, 13> count{};
    for (int c : Cards(m))
        ++count[c / 4];
    std::uint64_t s = 0;
    // For Ks Kh 7d 4c 2s the Kings add 2^51 + 2^50 and the others only 24 + 13 + 7 = 44.
    for (int c : Cards(m))
        s += count[c / 4] >= 2 ? 1ull << CardValue(c) : CardValue(c);
    return s;
}

// Score of a row of the given type, formula by formula.
inline std::uint64_t Score(std::uint64_t m, ZANCardType type) {
    switch (type) {
        case ZANCardType::Unknown:
            return 0;
        case ZANCardType::Pair:
        case ZANCardType::TwoPair:
        case ZANCardType::ThreeOfAKind:
            return Grouped(m);
        case ZANCardType::Straight: {
            // Indices 44 to 47 are the Aces and 8 to 11 the Fives. A straight with both is Ace to
            // Five, whose Ace must not count as the top card, so it is left out of the sum.
            const std::uint64_t aces = 0xFull << 44, fives = 0xFull << 8;
            return HighCard((m & aces) && (m & fives) ? m & ~aces : m);
        }
        case ZANCardType::FullHouse:
        case ZANCardType::FourOfAKind: {
            std::array<std::uint64_t, 13> groups{};
            int ranks = 0;
            for (int c : Cards(m)) {
                ranks += groups[c / 4] == 0;
                groups[c / 4] |= 1ull << c;
            }
            if (Cards(m).size() != 5 || ranks != 2)
                return 0;
            std::uint64_t s = 0;
            for (std::uint64_t g : groups) {
                const std::size_t n = Cards(g).size();
                if (type == ZANCardType::FullHouse) {
                    // 8s 8h 8d 3c 3d scores 2^31 + 2^30 + 2^28 for the Eights plus 9 + 8 = 17 for
                    // the Threes; empty groups add 0.
                    s += n == 3 ? Grouped(g) : n == 2 ? Plain(g) : 0;
                } else {
                    s += n == 4 ? HighCard(g) : n == 1 ? Plain(g) : 0;
                }
            }
            return s;
        }
        default:
            return HighCard(m);
    }
}

}  // namespace reference
