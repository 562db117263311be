#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/Hooks.h"
#include "engine/ads/AdsProvider.h"
#include "engine/ads/NotificationPoller.h"
#include "engine/ads/NotificationProvider.h"
#include "engine/desktop/DesktopRuntime.h"
#include "engine/desktop/HttpPoller.h"
#include "engine/services/Quit.h"
#include "tests/engine/services/TempFolder.h"

namespace engine {
namespace {

// Asks to quit through the services' flag once it has seen `frames` updates.
class QuitAfter : public Component {
  public:
    int frames = 3;
    int seen = 0;

  protected:
    void Update() override {
        if (++seen == frames)
            RequestQuit();
    }
};

// A hidden window on SDL's dummy drivers, files in a folder of its own.
class DesktopRuntimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // A folder of this process's own: ctest runs a case alone and inside
        // the whole suite at the same time.
        folder_ = temp_.path();
        options_.window.hidden = true;
        options_.window.width = 320;
        options_.window.height = 180;
        options_.preferencesFile = folder_ / "prefs.json";
        options_.remindersFile = folder_ / "reminders.json";
        options_.randomSeed = 7;
    }
    void TearDown() override { ClearQuitRequest(); }

    testing::TempFolder temp_;
    std::filesystem::path folder_;
    DesktopOptions options_;
};

TEST_F(DesktopRuntimeTest, RunsUntilQuitThenSavesPreferences) {
    DesktopRuntime rt(options_);
    rt.preferences().SetInt("KEY_PROBE", 42);
    rt.app().CreateObject("Quitter").AddComponent<QuitAfter>();
    rt.Run();
    // Start and the first Update share a frame, so the third Update is frame 3.
    EXPECT_EQ(rt.app().frameCount(), 3);
    FilePreferences reread(folder_ / "prefs.json");
    EXPECT_EQ(reread.GetInt("KEY_PROBE"), 42);
}

TEST_F(DesktopRuntimeTest, ProvidersAndPollersInstalledWhileItLives) {
    {
        DesktopRuntime rt(options_);
        EXPECT_EQ(&Ads(), &rt.ads());
        EXPECT_EQ(&Notifications(), &rt.notifications());
        EXPECT_NE(rt.app().Find(HttpPoller::kObjectName), nullptr);
        EXPECT_NE(rt.app().Find(NotificationPoller::kObjectName), nullptr);
        Notifications().SendAfter(3600, {"Title", "Come back"});
        EXPECT_EQ(rt.notifications().pending().size(), 1u);
        EXPECT_TRUE(std::filesystem::exists(folder_ / "reminders.json"));
    }
    Ads().Initialize();
    EXPECT_FALSE(Ads().IsInterstitialAvailable());  // the fallback has none
}

TEST_F(DesktopRuntimeTest, SpritesResolveThroughItsLibrary) {
    DesktopRuntime rt(options_);
    EXPECT_EQ(rt.app().ResolveSprite("nothing"), 0u);
    EXPECT_EQ(rt.assets().TextureCount(), 0u);
}

// The deck is shuffled from the milliseconds since start-up: with a seed they
// stand still, so a seeded game deals the same matches whenever each starts.
TEST_F(DesktopRuntimeTest, ASeedFixesTheClockTheDealsAreShuffledFrom) {
    auto dealClockOf = [&](std::optional<std::uint64_t> seed) {
        options_.randomSeed = seed;
        DesktopRuntime rt(options_);
        const std::int64_t first = NUX::CORE::Hooks::MillisecondsSinceStartup();
        ::usleep(20000);
        const std::int64_t second = NUX::CORE::Hooks::MillisecondsSinceStartup();
        return std::pair{first, second};
    };
    const auto seven = dealClockOf(7);
    EXPECT_EQ(seven.first, seven.second) << "the moment of a deal does not count";
    EXPECT_EQ(dealClockOf(7), seven) << "nor the run";
    EXPECT_NE(dealClockOf(8).first, seven.first);
    EXPECT_NE(std::abs(dealClockOf(8).first - seven.first), 1)
        << "seeds one apart, deals far apart";
    const auto fresh = dealClockOf(std::nullopt);
    EXPECT_GE(fresh.second - fresh.first, 20) << "without a seed it is the real clock";
}

TEST(FreshRandomSeedTest, DiffersBetweenCalls) {
    EXPECT_NE(FreshRandomSeed(), FreshRandomSeed());
}

}  // namespace
}  // namespace engine
