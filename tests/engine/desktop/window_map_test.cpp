// The game's window as an X server sees it: made hidden with what its
// renderer needs, mapped once when its first frame is ready, never made
// twice. Run under a virtual X server (ctest does, with xvfb-run).
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/desktop/DesktopRuntime.h"
#include "engine/runtime/Image.h"
#include "tests/engine/desktop/MapWatch.h"
#include "tests/engine/services/TempFolder.h"

namespace engine {
namespace {

using testing::MapWatch;
using testing::XWindowOf;

class WindowMapTest : public ::testing::TestWithParam<std::optional<bool>> {
  protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "needs an X display (ctest runs it under xvfb-run)";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("SDL_VIDEODRIVER");
        options_.preferencesFile = temp_.path() / "prefs.json";
        options_.remindersFile = temp_.path() / "reminders.json";
        options_.randomSeed = 7;
        options_.window.gpu = GetParam();
    }

    testing::TempFolder temp_;
    DesktopOptions options_;
};

TEST_P(WindowMapTest, OneWindowMappedOnceWhenItsFirstFrameIsReady) {
    MapWatch watch;
    ASSERT_TRUE(watch.open());
    DesktopRuntime rt(options_);
    rt.app().CreateObject("Card").AddComponent<Image>().size = {2, 3};
    watch.Drain();
    EXPECT_TRUE(watch.mapped.empty()) << "on screen before anything was drawn";

    rt.RunFrame();
    EXPECT_EQ(rt.app().framesPresented(), 1);
    for (int i = 0; i < 3; ++i)
        rt.RunFrame();
    watch.Drain();
    ASSERT_EQ(watch.mapped.size(), 1u);
    EXPECT_EQ(watch.mapped[0], XWindowOf(rt.window().Handle()));
    // (OpenGL may make and drop a window of its own that is never mapped.)
    for (const unsigned long gone : watch.destroyed)
        EXPECT_NE(gone, watch.mapped[0]) << "the window was made again";
    // The first frame is on screen: what it drew is there.
    const Rgba8 centre = rt.renderer().ReadPixel(640, 360);
    EXPECT_EQ(centre, (Rgba8{255, 255, 255, 255}));
}

INSTANTIATE_TEST_SUITE_P(Drawing, WindowMapTest,
                         ::testing::Values(std::nullopt, std::optional<bool>(true)),
                         [](const auto& tested) {
                             return tested.param ? std::string("AskedForOpenGl")
                                                 : std::string("AsTheDisplayAllows");
                         });

}  // namespace
}  // namespace engine
