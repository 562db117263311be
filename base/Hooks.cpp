/*
 * Answers the clock and the random draw from whatever is installed at the moment of the call,
 * falling back to the steady clock and the shared generator.
 */
#include "base/Hooks.h"

#include "base/Random.h"

#include <chrono>

namespace NUX::CORE::Hooks {
std::int64_t MillisecondsSinceStartup() {
    if (const MillisecondsClock* clock = Installed<MillisecondsClock>::Current(); clock && *clock) {
        return (*clock)();
    }
    // steady_clock counts from boot on Linux, which is what the seed wants.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // An installed but empty function counts as none, since calling it would throw.
    if (const RandomRange* range = Installed<RandomRange>::Current(); range && *range) {
        return (*range)(minInclusive, maxExclusive);
    }
    return Random::Range(minInclusive, maxExclusive);
}

}  // namespace NUX::CORE::Hooks
