#pragma once

#include <cstdint>

namespace engine {

// The game's one random source. Seedable so that headless runs repeat; the
// app installs it as the card library's shared generator.
namespace Random {

// Restarts the sequence from a seed.
void Seed(std::uint64_t seed);
// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// Uniform float in [minInclusive, maxInclusive].
float Range(float minInclusive, float maxInclusive);
// Uniform float in [0, 1).
float Value();

}  // namespace Random
}  // namespace engine
