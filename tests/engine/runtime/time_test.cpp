/*
 * Checks how the app's time totals react to the time scale, how the fixed and real clocks advance,
 * and how the seeded random source behaves alone and behind the card library's hooks. Tests built
 * on Harness step whole frames of 1/60 s, so expected totals follow from frame counts. The random
 * generator is shared state, so each test seeds it before relying on its output.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/Hooks.h"
#include "base/Random.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Harness.h"

using engine::FixedStepClock;
using engine::Harness;

namespace {

TEST(Time, FrameDeltaScaleAndTotals) {
    Harness h;
    h.Advance(60);
    EXPECT_FLOAT_EQ(h.app().deltaTime(), 1.0f / 60);
    EXPECT_NEAR(h.app().time(), 1.0, 1e-9);
    // At scale 0 the next 30 frames add 0.5 s to unscaledTime alone: 1.0 becomes 1.5 while time
    // stays at 1.0. Frames are still counted, hence 60 + 30 = 90 below.
    h.app().SetTimeScale(0);
    h.Advance(30);
    EXPECT_EQ(h.app().deltaTime(), 0);
    EXPECT_FLOAT_EQ(h.app().unscaledDeltaTime(), 1.0f / 60);
    EXPECT_NEAR(h.app().time(), 1.0, 1e-9);
    EXPECT_NEAR(h.app().unscaledTime(), 1.5, 1e-9);
    h.app().SetTimeScale(-3);  // nonsense scales clamp to a stop
    EXPECT_EQ(h.app().timeScale(), 0);
    EXPECT_EQ(h.app().frameCount(), 90);
}

TEST(Time, FixedClockTicksAndStartupMilliseconds) {
    // With 50 steps a second, 50 FrameDelta calls move the clock one second, taking the startup
    // count from 5000 to 6000 ms.
    FixedStepClock clock(50, engine::kUnixEpochTicks, 5000);
    EXPECT_EQ(clock.LocalNowTicks(), engine::kUnixEpochTicks);
    for (int i = 0; i < 50; ++i)
        clock.FrameDelta();
    EXPECT_EQ(clock.LocalNowTicks(), engine::kUnixEpochTicks + engine::kTicksPerSecond);
    EXPECT_EQ(clock.MillisecondsSinceStartup(), 6000);
    clock.AddTicks(86400 * engine::kTicksPerSecond);
    EXPECT_EQ(clock.LocalNowTicks(), engine::kUnixEpochTicks + 86401 * engine::kTicksPerSecond);
}

TEST(Time, RealClockIsAfterTheYear2020AndMovesForward) {
    engine::RealClock clock;
    // 2020-01-01 in ticks since year 1.
    const std::int64_t y2020 = engine::kUnixEpochTicks + 1577836800LL * engine::kTicksPerSecond;
    EXPECT_GT(clock.LocalNowTicks(), y2020);
    const auto a = clock.MillisecondsSinceStartup();
    EXPECT_GE(clock.MillisecondsSinceStartup(), a);
    EXPECT_GE(clock.FrameDelta(), 0.0);
}

TEST(Random, SameSeedSameSequenceAndInRange) {
    auto draw = [](std::uint64_t seed) {
        NUX::CORE::Random::Seed(seed);
        std::vector<int> v;
        for (int i = 0; i < 200; ++i)
            v.push_back(NUX::CORE::Random::Range(3, 10));
        return v;
    };
    const auto a = draw(42), b = draw(42), c = draw(43);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // The upper bound is exclusive, so 10 must not appear, while 200 draws are ample to hit the
    // seven values 3 to 9.
    const std::set<int> seen(a.begin(), a.end());
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7, 8, 9}));
}

TEST(Random, EmptyAndExtremeRanges) {
    NUX::CORE::Random::Seed(1);
    EXPECT_EQ(NUX::CORE::Random::Range(5, 5), 5);
    EXPECT_EQ(NUX::CORE::Random::Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        const int v = NUX::CORE::Random::Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
        const float f = NUX::CORE::Random::Value();
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(f, 1.0f);
    }
}

TEST(CoreHooks, CardLibraryDrawsThroughTheAppWhileItRuns) {
    {
        Harness::Options o;
        o.seed = 7;
        Harness h(o);
        EXPECT_EQ(NUX::CORE::Hooks::MillisecondsSinceStartup(), 1000000);
        h.Advance(60);
        EXPECT_EQ(NUX::CORE::Hooks::MillisecondsSinceStartup(), 1001000);
        std::vector<int> viaHook;
        for (int i = 0; i < 20; ++i)
            viaHook.push_back(NUX::CORE::Hooks::Range(0, 52));
        // Seeding again with the harness's seed restarts the sequence, so the lists match only if
        // the hook uses this generator and the 60 frames drew nothing from it.
        NUX::CORE::Random::Seed(7);
        std::vector<int> direct;
        for (int i = 0; i < 20; ++i)
            direct.push_back(NUX::CORE::Random::Range(0, 52));
        EXPECT_EQ(viaHook, direct);
    }
    // Once the app is gone the card library is back on its own clock.
    EXPECT_NE(NUX::CORE::Hooks::MillisecondsSinceStartup(), 1001000);
}

}  // namespace
