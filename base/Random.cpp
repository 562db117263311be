/*
 * Keeps one process-wide generator that both Range overloads and Value advance, so the order of
 * all draws decides what each returns. It starts from a fixed seed on first use, and Seed restarts
 * it. No lock guards the state.
 */
#include "base/Random.h"

namespace NUX::CORE::Random {

namespace {

// xoshiro256** seeded through splitmix64: small, fast and the same on every
// standard library (the distributions of <random> are not).
struct Generator {
    std::uint64_t s[4];

    void Seed(std::uint64_t seed) {
        // The mix is one-to-one and its four inputs differ, so at most one word is zero; an
        // all-zero state would yield zeros forever.
        for (auto& word : s) {
            seed += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            word = z ^ (z >> 31);
        }
    }

    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t Next() {
        const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};

Generator& Shared() {
    static Generator g = [] {
        Generator fresh{};
        fresh.Seed(0x5EEDULL);
        return fresh;
    }();
    return g;
}

}  // namespace

void Seed(std::uint64_t seed) {
    Shared().Seed(seed);
}

int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Widened before subtracting, as the span can pass INT_MAX.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    // The limit is a multiple of span. For span 10 it ends in 610, so the six draws ending in 610
    // to 615 are redrawn.
    do {
        draw = Shared().Next();
    } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Value() {
    // 24 bits fit a float exactly, so the largest result is 16777215/16777216, still below 1.
    return static_cast<float>(Shared().Next() >> 40) / static_cast<float>(1 << 24);
}

float Range(float minInclusive, float maxInclusive) {
    // Dividing by one less than in Value lets t reach exactly 1.
    const float t = static_cast<float>(Shared().Next() >> 40) / static_cast<float>((1 << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace NUX::CORE::Random
