#pragma once

// A fixed, seeded corpus of dealt hands shared by the benchmarks, so every
// run measures the same inputs.
#include <cstdint>
#include <random>
#include <vector>

#include "base/Bits.h"

namespace benchcorpus {

// count random 13-card hands (masks), always the same for a given seed.
inline std::vector<std::uint64_t> Hands13(std::size_t count, std::uint32_t seed = 20261222) {
    std::mt19937_64 rng(seed);
    std::vector<std::uint64_t> hands;
    hands.reserve(count);
    std::vector<int> deck(52);
    for (std::size_t h = 0; h < count; ++h) {
        for (int i = 0; i < 52; ++i)
            deck[i] = i;
        std::uint64_t m = 0;
        for (int i = 0; i < 13; ++i) {
            const int j = i + static_cast<int>(rng() % (52 - i));
            std::swap(deck[i], deck[j]);
            m |= 1ull << deck[i];
        }
        hands.push_back(m);
    }
    return hands;
}

// The lowest k cards of each hand, then the next k, and so on: k-card subsets.
inline std::vector<std::uint64_t> Subsets(const std::vector<std::uint64_t>& hands, int k) {
    std::vector<std::uint64_t> out;
    for (std::uint64_t m : hands) {
        std::uint64_t part = 0;
        int n = 0;
        for (; m != 0; m &= m - 1) {
            part |= NUX::CORE::Lowest(m);
            if (++n == k) {
                out.push_back(part);
                part = 0;
                n = 0;
            }
        }
    }
    return out;
}

}  // namespace benchcorpus
