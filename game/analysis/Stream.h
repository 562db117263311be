#pragma once

#include <cstdint>

// Seeded random streams for the analysis. Every sampled deal (and every
// simulated match) draws from its own stream, made from the run's seed and
// the deal's number alone, so a result never depends on which thread drew
// it, in what order, or on anything else that ran in the process; the game's
// shared generator is never asked.
namespace NUX::TARVIO::Analysis {

// SplitMix64's finaliser: a well-mixed 64-bit function of x.
constexpr std::uint64_t Mix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The seed of stream `index` of a run seeded with `seed`; `salt` keeps the
// streams of different uses of one seed apart.
constexpr std::uint64_t StreamSeed(std::uint64_t seed, std::uint64_t salt, std::uint64_t index) {
    return Mix64(Mix64(seed ^ Mix64(salt)) + index);
}

// A small, fast generator (SplitMix64): good enough for shuffles, and a value type.
class Stream {
  public:
    explicit constexpr Stream(std::uint64_t seed) : state_(seed) {}

    constexpr std::uint64_t Next() {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, n) for n >= 1, without bias (multiply and reject).
    constexpr std::uint32_t Below(std::uint32_t n) {
        std::uint64_t m = (Next() >> 32) * n;
        if (static_cast<std::uint32_t>(m) < n) {
            const std::uint32_t floor = (0u - n) % n;
            while (static_cast<std::uint32_t>(m) < floor) {
                m = (Next() >> 32) * n;
            }
        }
        return static_cast<std::uint32_t>(m >> 32);
    }

    // Uniform integer in [minInclusive, maxExclusive); minInclusive when empty,
    // as the game's shared generator answers.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) {
            return minInclusive;
        }
        return minInclusive +
               static_cast<int>(Below(static_cast<std::uint32_t>(maxExclusive - minInclusive)));
    }

  private:
    std::uint64_t state_;
};

}  // namespace NUX::TARVIO::Analysis
