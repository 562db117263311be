#pragma once

#include <bit>
#include <cstdint>

namespace NUX::CORE {

// 64-bit population count (std::popcount: one instruction where the build
// targets a processor that has it, the standard library's fallback otherwise).
constexpr int PopCount(std::uint64_t x) {
    return std::popcount(x);
}

// Bit number of the lowest set bit; x must not be 0.
constexpr int LowestBit(std::uint64_t x) {
    return std::countr_zero(x);
}

// Bit number of the highest set bit; x must not be 0.
constexpr int HighestBit(std::uint64_t x) {
    return 63 - std::countl_zero(x);
}

// The lowest set bit of x alone (0 for 0): the lowest card of a card mask.
constexpr std::uint64_t Lowest(std::uint64_t x) {
    return x & (~x + 1);
}

// The highest set bit of x alone; x must not be 0.
constexpr std::uint64_t Highest(std::uint64_t x) {
    return std::uint64_t{1} << HighestBit(x);
}

// x without its lowest set bit.
constexpr std::uint64_t PopLowest(std::uint64_t x) {
    return x & (x - 1);
}

// Per-rank card counts: nibble r of the result holds how many cards of rank r
// the mask has (0..4).
constexpr std::uint64_t NibbleCounts(std::uint64_t m) {
    m = m - ((m >> 1) & 0x5555555555555555ull);
    return (m & 0x3333333333333333ull) + ((m >> 2) & 0x3333333333333333ull);
}

// Bit 4r set for every rank r present in the card mask.
constexpr std::uint64_t RankPresence(std::uint64_t m) {
    m |= m >> 1;
    m |= m >> 2;
    return m & 0x1111111111111ull;
}

// Compacts the bits 4r of a presence word into bit r: the 13-bit rank mask.
constexpr std::uint64_t CompactRanks(std::uint64_t x) {
    x = (x | (x >> 3)) & 0x0303030303030303ull;
    x = (x | (x >> 6)) & 0x000F000F000F000Full;
    x = (x | (x >> 12)) & 0x000000FF000000FFull;
    x = (x | (x >> 24)) & 0xFFFFull;
    return x;
}

// Rank mask (bit r per rank present) of a card mask.
constexpr std::uint64_t RankBits(std::uint64_t m) {
    return CompactRanks(RankPresence(m));
}

// Spreads a 13-bit rank mask back to bit 4r per rank.
constexpr std::uint64_t SpreadRanks(std::uint64_t r) {
    std::uint64_t x = 0;
    for (int i = 0; i < 13; ++i) {
        if (r >> i & 1) {
            x |= 1ull << (4 * i);
        }
    }
    return x;
}

// Bit 4r set for every rank holding at least n cards (n in 1..4).
constexpr std::uint64_t RanksWithAtLeast(std::uint64_t m, int n) {
    // Nibble counts are 0..4; adding 8 - n carries into bit 3 exactly when count >= n.
    const std::uint64_t c =
        NibbleCounts(m) + 0x1111111111111ull * static_cast<std::uint64_t>(8 - n);
    return (c >> 3) & 0x1111111111111ull;
}

}  // namespace NUX::CORE
