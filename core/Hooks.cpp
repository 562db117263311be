#include "core/Hooks.h"

#include <chrono>
#include <random>

namespace NUX::CORE::Hooks {
namespace {

Hooks::MillisecondsClock& ClockSlot() {
    static MillisecondsClock clock;
    return clock;
}

Hooks::RandomRange& RangeSlot() {
    static RandomRange range;
    return range;
}

std::mt19937& DefaultGenerator() {
    static std::mt19937 generator(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace

std::int64_t MillisecondsSinceStartup() {
    if (const auto& clock = ClockSlot()) {
        return clock();
    }
    // steady_clock counts from boot on Linux, which is what the seed wants.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SetMillisecondsClock(MillisecondsClock clock) {
    ClockSlot() = std::move(clock);
}

int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    if (const auto& range = RangeSlot()) {
        return range(minInclusive, maxExclusive);
    }
    std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
    return pick(DefaultGenerator());
}

void SetRandomRange(RandomRange range) {
    RangeSlot() = std::move(range);
}

void SeedDefaultRandom(std::uint32_t seed) {
    DefaultGenerator().seed(seed);
}

}  // namespace NUX::CORE::Hooks
