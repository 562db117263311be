#pragma once

#include <cstdint>
#include <functional>

#include "base/Installed.h"

namespace NUX::CORE {

// The two outside sources the card library draws on: the startup clock that
// seeds the deal shuffle, and the game's shared random generator. The running
// app installs its own (Installed<MillisecondsClock>, Installed<RandomRange>),
// and a test that scripts draws installs its function the same way:
//
//   Hooks::RandomRange always1 = [](int, int) { return 1; };
//   Installed<Hooks::RandomRange> scripted(always1);
namespace Hooks {

using MillisecondsClock = std::function<std::int64_t()>;
// Returns a uniform integer in [minInclusive, maxExclusive).
using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;

// Milliseconds since the system started: the installed clock, else the real
// monotonic clock.
std::int64_t MillisecondsSinceStartup();

// Uniform integer in [minInclusive, maxExclusive) from the installed
// draw, else the game's one generator (Random.h); minInclusive when the range
// is empty.
int Range(int minInclusive, int maxExclusive);

}  // namespace Hooks
}  // namespace NUX::CORE
