#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "base/Bits.h"
#include "game/logic/Classify.h"
#include "game/logic/ZANCardType.h"

// One ordered integer per row: the type in the top bits, the row's hand score
// below. Comparing two keys answers what ZANRules answers for two rows of
// three or five cards, a front row against a back row included, ties of score
// included: a >= b exactly when row a beats or ties row b. The search, the
// showdown and the analysis compare millions of rows; a key is worked out
// once per row and compared with one instruction.
//
// Keys use the game's own card values (Two 1 ... Ace 13; Diamonds 0, Clubs 1,
// Hearts 2, Spade 3), the ones ZANController installs at start-up. A row that
// is not three or five cards has key 0, which neither beats nor is below
// anything (KeyBeats, KeyBelow), as ZANRules treats an Unknown row.
namespace NUX::TARVIO {

// The type sits above this bit; the hand score fits below it.
inline constexpr int kKeyTypeShift = 56;
inline constexpr std::uint64_t kKeyScoreMask = (std::uint64_t{1} << kKeyTypeShift) - 1;

// Moves each suit bit to its suit value inside every nibble:
// Spade 0 -> 3, Clubs 1 -> 1, Diamonds 2 -> 0, Hearts 3 -> 2.
constexpr std::uint64_t SuitsToValues(std::uint64_t x) {
    return ((x & 0x1111111111111ull) << 3) | (x & 0x2222222222222ull) |
           ((x & 0x4444444444444ull) >> 2) | ((x & 0x8888888888888ull) >> 1);
}

// Moves whole rank nibbles from card-index order (Three 0 ... Ace 11, Two
// 12) to rank-value order (Two 1, Three 2 ... Ace 13).
constexpr std::uint64_t NibblesToValues(std::uint64_t x) {
    return ((x & 0xFFFFFFFFFFFFull) << 8) | ((x >> 48) << 4);
}

// One bit per card at its card value: the high-card score of the cards.
// Card index 4r + s has value 4(r + 2) + v(s), the Two 4 + v(s), so this is a
// fixed permutation of the mask's bits.
constexpr std::uint64_t ValueBits(std::uint64_t m) {
    return NibblesToValues(SuitsToValues(m & NUX::CORE::kFullDeckMask));
}

namespace detail {

// Added to NibbleCounts, these carry into bit 3 of every rank held at least
// 1, 2 or 3 times.
inline constexpr std::uint64_t kAtLeast1 = NUX::CORE::kSpadeBits * 7;
inline constexpr std::uint64_t kAtLeast2 = NUX::CORE::kSpadeBits * 6;
inline constexpr std::uint64_t kAtLeast3 = NUX::CORE::kSpadeBits * 5;

// Sum of the bit positions of x, which holds at most three bits (a row's
// kickers as value bits): their plain score. A sentinel bit stands in for
// missing bits and its position is taken off again.
constexpr std::uint64_t KickerSum(std::uint64_t x) {
    constexpr std::uint64_t kSentinel = std::uint64_t{1} << 63;
    const std::uint64_t x2 = x & (x - 1), x3 = x2 & (x2 - 1);
    const int sum = std::countr_zero(x | kSentinel) + std::countr_zero(x2 | kSentinel) +
                    std::countr_zero(x3 | kSentinel) - 63 * (3 - std::popcount(x));
    return static_cast<std::uint64_t>(sum);
}

// Score from the card mask m and its nibble counts: cards of the ranks that
// carry with `bitRanks` count as bits, the others by their plain values, and
// the `dropped` cards (the wheel's Ace) not at all. A row with no repeated
// rank counts every card as a bit (kAtLeast1), a full house its three only
// (kAtLeast3), any other its groups (kAtLeast2). Masks, not branches: rows
// of every type come mixed.
constexpr std::uint64_t ScoreOfCounts(std::uint64_t m, std::uint64_t counts, std::uint64_t bitRanks,
                                      std::uint64_t dropped) {
    const std::uint64_t v = ValueBits(m);
    const std::uint64_t grouped =
        NibblesToValues((((counts + bitRanks) >> 3) & NUX::CORE::kSpadeBits) * 0xF);
    return (v & grouped & ~dropped) + KickerSum(v & ~grouped);
}

constexpr std::uint64_t KeyOf(ZANCardType type, std::uint64_t score) {
    return static_cast<std::uint64_t>(std::countr_zero(static_cast<std::uint64_t>(type)))
               << kKeyTypeShift |
           score;
}

// The key's type bits by shape code (ClassifyFive).
inline constexpr std::array<std::uint64_t, 128> kTypeBits = [] {
    std::array<std::uint64_t, 128> t{};
    for (unsigned code = 0; code < 128; ++code) {
        t[code] = KeyOf(kShapeType[code], 0);
    }
    return t;
}();

// The value-space nibble of the Aces (rank value 13).
inline constexpr std::uint64_t kAceValues = 0xFull << 52;

// The presence bits of A-2-3-4-5.
inline constexpr std::uint64_t kWheelRanks = NUX::CORE::RankPresence(
    NUX::CORE::RankMask(NUX::CORE::Rank::_Ace) | NUX::CORE::RankMask(NUX::CORE::Rank::_2) |
    NUX::CORE::RankMask(NUX::CORE::Rank::_3) | NUX::CORE::RankMask(NUX::CORE::Rank::_4) |
    NUX::CORE::RankMask(NUX::CORE::Rank::_5));

}  // namespace detail

// Key of a five-card row; 0 for any other size. The score's choice of cards
// is worked out from the rank counts alongside the type's, not after it: the
// two chains overlap.
inline std::uint64_t RowKey5(std::uint64_t m) {
    using NUX::CORE::kSpadeBits;
    if (NUX::CORE::PopCount(m) != 5) {
        return 0;
    }
    const detail::Shape5 shape = detail::ClassifyFive(m);
    // No repeated rank: every card a bit. A full house: its three. Else the groups.
    const bool fullHouse =
        shape.distinct == 2 && ((shape.counts + kSpadeBits * 4) & (kSpadeBits << 3)) == 0;
    const std::uint64_t bitRanks = detail::kAtLeast2 +
                                   kSpadeBits * static_cast<std::uint64_t>(shape.distinct == 5) -
                                   kSpadeBits * static_cast<std::uint64_t>(fullHouse);
    // A-2-3-4-5 as a straight leaves its Ace out; as a straight flush it keeps it.
    const bool wheel = shape.presence == detail::kWheelRanks && !shape.flush;
    const std::uint64_t dropped =
        (std::uint64_t{0} - static_cast<std::uint64_t>(wheel)) & detail::kAceValues;
    return detail::kTypeBits[shape.code] |
           detail::ScoreOfCounts(m, shape.counts, bitRanks, dropped);
}

// Key of a three-card row; 0 for any other size.
inline std::uint64_t RowKey3(std::uint64_t m) {
    const ZANCardType type = RowType3(m);
    if (type == ZANCardType::Unknown) {
        return 0;
    }
    const std::uint64_t bitRanks =
        type == ZANCardType::HighCard ? detail::kAtLeast1 : detail::kAtLeast2;
    return detail::KeyOf(type, detail::ScoreOfCounts(m, NUX::CORE::NibbleCounts(m), bitRanks, 0));
}

// Key of a row of three or five cards; 0 for any other size.
inline std::uint64_t RowKey(std::uint64_t m) {
    const int n = NUX::CORE::PopCount(m);
    return n == 5 ? RowKey5(m) : n == 3 ? RowKey3(m) : 0;
}

// The row type a key carries; Unknown for key 0.
constexpr ZANCardType KeyType(std::uint64_t key) {
    return key == 0 ? ZANCardType::Unknown
                    : static_cast<ZANCardType>(std::uint64_t{1} << (key >> kKeyTypeShift));
}

// The hand score a key carries (CalcalationScore of the row under its type).
constexpr std::uint64_t KeyScore(std::uint64_t key) {
    return key & kKeyScoreMask;
}

// Row a beats or ties row b (IsLhsBiggerThanRhs).
constexpr bool KeyBeats(std::uint64_t a, std::uint64_t b) {
    return a != 0 && b != 0 && a >= b;
}

// Row a is strictly below row b (IsLhsSmallerThanRhs).
constexpr bool KeyBelow(std::uint64_t a, std::uint64_t b) {
    return a != 0 && b != 0 && a < b;
}

// Back not below middle, middle not below front, back not below front: the
// legal order of an arrangement's rows (Stage::_IsCorrectForm).
constexpr bool KeysInOrder(std::uint64_t back, std::uint64_t middle, std::uint64_t front) {
    return !(KeyBelow(back, middle) || KeyBelow(middle, front) || KeyBelow(back, front));
}

}  // namespace NUX::TARVIO
