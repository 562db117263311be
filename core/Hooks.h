#pragma once

#include <cstdint>
#include <functional>

namespace NUX::CORE {

// The two outside sources the card library draws on: the startup clock that
// seeds the deal shuffle, and the game's shared random generator. Both are
// replaceable so that the engine (and tests) can fix them.
namespace Hooks {

using MillisecondsClock = std::function<std::int64_t()>;
// Returns a uniform integer in [minInclusive, maxExclusive).
using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;

// Milliseconds since the system started (the real monotonic clock by default).
std::int64_t MillisecondsSinceStartup();
// Replaces the startup clock; an empty function restores the real one.
void SetMillisecondsClock(MillisecondsClock clock);

// Uniform integer in [minInclusive, maxExclusive) from the shared generator;
// minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// Replaces the shared generator; an empty function restores the default one.
void SetRandomRange(RandomRange range);
// Reseeds the default shared generator.
void SeedDefaultRandom(std::uint32_t seed);

}  // namespace Hooks
}  // namespace NUX::CORE
