/*
 * Turns a row's card mask and a type chosen by the caller into one float weight. Back and Middle
 * scale the table weight from Rare, while Front uses the table only for a pair. The card checks
 * pick the factor for straights and front pairs. The type is not checked against the mask, and no
 * state is kept between calls.
 */
#include "game/logic/RowWeights.h"

#include "base/Bits.h"
#include "core/Rank.h"
#include "game/logic/Enumerate.h"

namespace NUX::TARVIO::RowWeights {
namespace {

using NUX::CORE::PopCount;
using NUX::CORE::Rank;
using NUX::CORE::RankMask;

constexpr std::uint64_t kAces = RankMask(Rank::_Ace);
constexpr std::uint64_t kKingsAndAces = RankMask(Rank::_King) | kAces;
constexpr std::uint64_t kCourtAndAces = 0xFFFFull << 32;  // card indexes 32..47: J, Q, K, A

// Weight of a straight-like row: x3 with a King and an Ace, x2 with an Ace.
float StraightLike(std::uint64_t row, float w) {
    // Tested first because such a row also passes ContainAce. A Straight with both weighs 3 x
    // 252.52 = 757.56; A-2-3-4-5 weighs 505.04.
    if (ContainKingAndAce(row)) {
        return 3.0f * w;
    }
    return ContainAce(row) ? 2.0f * w : w;
}

bool IsStraightLike(ZANCardType type) {
    return type == ZANCardType::Straight || type == ZANCardType::StraightFlush ||
           type == ZANCardType::RoyalStraightFlush;
}

}  // namespace

float Rare(ZANCardType type) {
    switch (type) {
        case ZANCardType::HighCard:
            return 1.0f;
        case ZANCardType::Pair:
            return 2.56f;
        case ZANCardType::TwoPair:
            return 11.11f;
        case ZANCardType::ThreeOfAKind:
            return 25.0f;
        case ZANCardType::Straight:
            return 252.52f;
        case ZANCardType::Flush:
            return 505.05f;
        case ZANCardType::FullHouse:
            return 694.44f;
        case ZANCardType::FourOfAKind:
            return 4166.66f;
        case ZANCardType::StraightFlush:
        case ZANCardType::RoyalStraightFlush:
            return 72463.76f;
        case ZANCardType::Unknown:
            break;
    }
    return 0.0f;
}

float Back(std::uint64_t back, ZANCardType type) {
    const float w = Rare(type);
    return IsStraightLike(type) ? StraightLike(back, w) : w;
}

float Middle(std::uint64_t middle, ZANCardType type) {
    const float w = Rare(type);
    // Relies on the enum's numeric order. Types caught here skip StraightLike, so a middle
    // straight flush is tripled even without an Ace.
    if (static_cast<std::uint64_t>(type) >= static_cast<std::uint64_t>(ZANCardType::FullHouse)) {
        return 3.0f * w;
    }
    return type == ZANCardType::Straight ? StraightLike(middle, w) : w;
}

float Front(std::uint64_t front, ZANCardType type) {
    if (type == ZANCardType::ThreeOfAKind) {
        return 1000.0f;
    }
    if (type == ZANCardType::Pair) {
        // The odd card counts too: 5-5-K gives 2.56 x 7 = 17.92, 5-5-9 gives 7.68.
        return Rare(ZANCardType::Pair) * (CheckRankPairs(front) ? 7.0f : 3.0f);
    }
    return 0.0f;
}

bool ContainKingAndAce(std::uint64_t cards) {
    // Two Kings also count as 2, and K-K-A fails with 3; the test means one of each only where
    // ranks don't repeat, as in a straight.
    return PopCount(cards & kKingsAndAces) == 2;
}

bool ContainAce(std::uint64_t cards) {
    return (cards & kAces) != 0;
}

bool CheckRankPairs(std::uint64_t cards) {
    std::uint64_t left = cards;
    // Clears bits in a copy, so the set being enumerated stays unchanged.
    Enumerate::Triples(cards, [&](std::uint64_t triple) { left &= ~triple; });
    return (left & kCourtAndAces) != 0;
}

}  // namespace NUX::TARVIO::RowWeights
