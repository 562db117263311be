#pragma once

#include <cstdint>

namespace NUX::CORE {

// The game's one random generator. Seedable so that headless runs repeat: a
// running app seeds it from its configuration and installs it as the hooks'
// draw (Hooks.h); with no app, Hooks::Range draws from it all the same.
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
}  // namespace NUX::CORE
