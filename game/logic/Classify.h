#pragma once

#include <array>
#include <cstdint>

#include "base/Bits.h"
#include "game/logic/Straights.h"
#include "game/logic/ZANCardType.h"

// Row classification on raw card masks: the hot path of the search.
namespace NUX::TARVIO {

namespace detail {

// Five-card type by shape code: (distinct ranks - 2) << 5 | has three << 4 |
// has four << 3 | flush << 2 | straight (0 none, 1 straight, 2 royal). Looking
// the type up keeps the classifier free of data-dependent branches.
inline constexpr std::array<ZANCardType, 128> kShapeType = [] {
    std::array<ZANCardType, 128> t{};
    t.fill(ZANCardType::Unknown);
    for (int code = 0; code < 128; ++code) {
        const int distinct = (code >> 5) + 2;
        const bool three = code >> 4 & 1, four = code >> 3 & 1, flush = code >> 2 & 1;
        const int straight = code & 3;
        ZANCardType type = ZANCardType::HighCard;
        if (distinct == 2) {
            type = four ? ZANCardType::FourOfAKind : ZANCardType::FullHouse;
        } else if (distinct == 3) {
            type = three ? ZANCardType::ThreeOfAKind : ZANCardType::TwoPair;
        } else if (distinct == 4) {
            type = ZANCardType::Pair;
        } else if (straight != 0 && flush) {
            type = straight == 2 ? ZANCardType::RoyalStraightFlush : ZANCardType::StraightFlush;
        } else if (flush) {
            type = ZANCardType::Flush;
        } else if (straight != 0) {
            type = ZANCardType::Straight;
        }
        t[code] = type;
    }
    return t;
}();

// 0 no straight, 1 a straight, 2 the royal straight, by 13-bit rank mask.
inline constexpr std::array<std::uint8_t, 8192> kStraightCode = [] {
    std::array<std::uint8_t, 8192> t{};
    for (const StraightInfo& s : kStraights) {
        t[s.rankBits] = s.royal ? 2 : 1;
    }
    return t;
}();

// What classifying five cards finds out: the type and the shape code, the
// cards per rank (NibbleCounts), the ranks present and whether they share a
// suit. The row key reuses them.
struct Shape5 {
    ZANCardType type;
    unsigned code;
    std::uint64_t counts;
    std::uint64_t presence;
    int distinct;
    bool flush;
};

// The shape of exactly five cards.
inline Shape5 ClassifyFive(std::uint64_t m) {
    using namespace NUX::CORE;
    const std::uint64_t counts = NibbleCounts(m);
    const std::uint64_t presence = RankPresence(m);
    const int distinct = PopCount(presence);
    const int suit = LowestBit(m) & 3;
    const unsigned flush = (m & (kSpadeBits << suit)) == m;
    // Nibble counts are 0..4; adding 8 - n carries into bit 3 exactly when count >= n.
    const unsigned three = ((counts + kSpadeBits * 5) & (kSpadeBits << 3)) != 0;
    const unsigned four = ((counts + kSpadeBits * 4) & (kSpadeBits << 3)) != 0;
    const unsigned straight = kStraightCode[CompactRanks(presence) & 8191];
    const unsigned code =
        static_cast<unsigned>(distinct - 2) << 5 | three << 4 | four << 3 | flush << 2 | straight;
    return {kShapeType[code & 127], code & 127, counts, presence, distinct, flush != 0};
}

}  // namespace detail

// Type of a five-card row; Unknown for any other size.
inline ZANCardType RowType5(std::uint64_t m) {
    return NUX::CORE::PopCount(m) == 5 ? detail::ClassifyFive(m).type : ZANCardType::Unknown;
}

// Type of a three-card row: never a straight or a flush.
inline ZANCardType RowType3(std::uint64_t m) {
    using namespace NUX::CORE;
    if (PopCount(m) != 3) {
        return ZANCardType::Unknown;
    }
    switch (PopCount(RankPresence(m))) {
        case 1:
            return ZANCardType::ThreeOfAKind;
        case 2:
            return ZANCardType::Pair;
        default:
            return ZANCardType::HighCard;
    }
}

// Type of a row of three or five cards.
inline ZANCardType RowType(std::uint64_t m) {
    const int n = NUX::CORE::PopCount(m);
    return n == 5 ? RowType5(m) : n == 3 ? RowType3(m) : ZANCardType::Unknown;
}

}  // namespace NUX::TARVIO
