// Work beside the frame: read one frame after it starts in an app that waits
// for background work (whatever it takes), as soon as it is done in one that
// does not, and let go of without waiting.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/runtime/Harness.h"
#include "game/table/BackgroundWork.h"

namespace NUX::TARVIO::testing {
namespace {

using namespace std::chrono_literals;

TEST(BackgroundWorkTest, AWaitingAppReadsTheWorkOneFrameAfterItStarts) {
    engine::Harness h;
    h.Advance(1);
    // Slow work: the next frame waits for it, never the frame it started in.
    Beside<int> slow(h.app(), [](const std::atomic<bool>&) {
        std::this_thread::sleep_for(20ms);
        return 7;
    });
    EXPECT_FALSE(slow.Ready(h.app()));
    h.Advance(1);
    ASSERT_TRUE(slow.Ready(h.app()));
    EXPECT_EQ(slow.Value(), 7);
}

TEST(BackgroundWorkTest, APlayingAppReadsTheWorkOnceItIsDoneAndNeverWaits) {
    engine::Harness::Options options;
    options.waitForBackgroundWork = false;
    engine::Harness h(options);
    std::atomic<bool> release{false};
    Beside<int> held(h.app(), [&release](const std::atomic<bool>&) {
        while (!release.load()) {
            std::this_thread::sleep_for(1ms);
        }
        return 3;
    });
    h.Advance(3);
    EXPECT_FALSE(held.Ready(h.app())) << "read only once done";
    release = true;
    EXPECT_TRUE(h.AdvanceUntil([&] { return held.Ready(h.app()); }, 1000000));
    EXPECT_EQ(held.Value(), 3);
}

TEST(BackgroundWorkTest, LettingGoCancelsAndDoesNotWait) {
    engine::Harness h;
    std::atomic<bool> sawCancel{false};
    std::atomic<bool> started{false};
    {
        Beside<int> dropped(h.app(), [&](const std::atomic<bool>& cancelled) {
            started = true;
            while (!cancelled.load()) {
                std::this_thread::sleep_for(1ms);
            }
            sawCancel = true;
            return 0;
        });
        while (!started.load()) {
            std::this_thread::sleep_for(1ms);
        }
    }  // gone at once, the work still running
    for (int i = 0; i < 5000 && !sawCancel.load(); ++i) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(sawCancel.load());
}

TEST(BackgroundWorkTest, TheSeedOfADealIsTheSameForTheSameCards) {
    const std::vector<int> deal = {0, 1, 2, 3, 51};
    EXPECT_EQ(DealSeed(deal), DealSeed(deal));
    EXPECT_NE(DealSeed(deal), DealSeed({1, 0, 2, 3, 51}));
}

}  // namespace
}  // namespace NUX::TARVIO::testing
