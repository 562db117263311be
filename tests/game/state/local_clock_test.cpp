#include "game/state/LocalClock.h"

#include <gtest/gtest.h>

namespace NUX::TARVIO {
namespace {

TEST(LocalClock, InstalledSourceWinsUntilRemoved) {
    LocalClock::SetTicksSource([] { return std::int64_t{42}; });
    EXPECT_EQ(LocalClock::NowTicks(), 42);
    LocalClock::SetTicksSource({});
    // 1 January 2020 in ticks; the system clock is past it and within a day
    // of UTC, whatever the time zone.
    const std::int64_t year2020 =
        LocalClock::kTicksAtUnixEpoch + std::int64_t{1577836800} * LocalClock::kTicksPerSecond;
    EXPECT_GT(LocalClock::NowTicks(), year2020);
}

}  // namespace
}  // namespace NUX::TARVIO
