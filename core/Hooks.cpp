/*
 * Supplies milliseconds and random integers, using an installed replacement function when there is
 * one and otherwise the steady clock or one shared generator.
 */
#include "core/Hooks.h"

#include <chrono>
#include <random>

namespace NUX::CORE::Hooks {
namespace {

std::mt19937& DefaultGenerator() {
    static std::mt19937 generator(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace

std::int64_t MillisecondsSinceStartup() {
    // Both tests matter: the pointer may be null, and calling an empty std::function throws.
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
    if (const RandomRange* range = Installed<RandomRange>::Current(); range && *range) {
        return (*range)(minInclusive, maxExclusive);
    }
    // The distribution includes both ends, hence the minus 1: Range(0, 52) gives 0 to 51.
    std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
    return pick(DefaultGenerator());
}

void SeedDefaultRandom(std::uint32_t seed) {
    // Does not affect an installed RandomRange.
    DefaultGenerator().seed(seed);
}

}  // namespace NUX::CORE::Hooks
