#pragma once

#include <cstdint>

namespace NUX::CORE {

// Rank in index order: the Three is lowest and the Two highest, so card
// index = rank * 4 + suit and a rank's four cards share one nibble of a mask.
enum class Rank : std::int32_t {
    _3 = 0,
    _4 = 1,
    _5 = 2,
    _6 = 3,
    _7 = 4,
    _8 = 5,
    _9 = 6,
    _10 = 7,
    _Jack = 8,
    _Queen = 9,
    _King = 10,
    _Ace = 11,
    _2 = 12,
};

inline constexpr int kRankCount = 13;

enum class Suit : std::int32_t {
    _Spade = 0,
    _Clubs = 1,
    _Diamonds = 2,
    _Hearts = 3,
};

inline constexpr int kSuitCount = 4;
inline constexpr int kCardCount = 52;

// All 52 card bits.
inline constexpr std::uint64_t kFullDeckMask = 0xFFFFFFFFFFFFFull;

// Bit 0 of every rank nibble: the Spades, and the base for per-rank tricks.
inline constexpr std::uint64_t kSpadeBits = 0x1111111111111ull;

// Card mask of the four cards of rank r.
constexpr std::uint64_t RankMask(Rank r) {
    return 0xFull << (4 * static_cast<int>(r));
}

// Card mask of the thirteen cards of suit s.
constexpr std::uint64_t SuitMask(Suit s) {
    return kSpadeBits << static_cast<int>(s);
}

// Printable rank name ("3" ... "A", "2").
const char* RankName(Rank r);

// Printable suit symbol as UTF-8 ("♠", "♣", "♦", "♥").
const char* SuitName(Suit s);

}  // namespace NUX::CORE
