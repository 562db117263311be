#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/game/menu/MenuFixture.h"

namespace NUX::TARVIO::testing {
namespace {

// The menu left alone: what moves costs frames, what does not costs none,
// and between changes the loop may sleep.
class MenuIdleTest : public MenuFixture {
  protected:
    struct Stretch {
        long long presented = 0;
        int sleepable = 0;  // frames after which the loop may wait for input
    };
    // Runs `frames` frames with nobody touching the menu.
    Stretch LeaveFor(int frames) {
        Stretch s;
        const long long before = app().framesPresented();
        for (int i = 0; i < frames; ++i) {
            h().Advance(1);
            s.sleepable += app().IdleSeconds() > 0;
        }
        s.presented = app().framesPresented() - before;
        return s;
    }
};

TEST_F(MenuIdleTest, TheCountdownPresentsAFrameASecond) {
    Launch();
    Press("ReceiveDailyReward");
    Press("DailyRewardPanelClose");
    h().Advance(30);
    const std::string before = h().TextOf("RewardButtonText");
    const Stretch s = LeaveFor(600);
    EXPECT_NE(h().TextOf("RewardButtonText"), before);
    EXPECT_GE(s.presented, 9);
    EXPECT_LE(s.presented, 11);
    EXPECT_GE(s.sleepable, 570);
}

TEST_F(MenuIdleTest, TheLightRayTurnsAsFastInAFewStepsASecondAndRestsWhenHidden) {
    Launch();  // a first launch: the gift is there and its ray turns
    ASSERT_TRUE(h().IsVisible("LightRay"));
    h().Advance(5);
    const float angle = menu().lightRayAngle;
    const Stretch turning = LeaveFor(120);
    // A degree a sixtieth of a second, as ever: two seconds turn it 120 degrees.
    EXPECT_NEAR(std::fmod(menu().lightRayAngle - angle + 360, 360), 120, 5);
    EXPECT_GE(turning.presented, 20);
    EXPECT_LE(turning.presented, 30);
    EXPECT_GE(turning.sleepable, 60);

    Press("DailyRewardPanelClose");  // the ray goes with its panel
    h().Advance(5);
    const float still = menu().lightRayAngle;
    const Stretch hidden = LeaveFor(120);
    EXPECT_EQ(menu().lightRayAngle, still);
    EXPECT_EQ(hidden.presented, 0);
    EXPECT_GE(hidden.sleepable, 115);

    Press("DailyRewardButton");  // back on screen, turning again
    h().Advance(30);
    EXPECT_NE(menu().lightRayAngle, still);
}

}  // namespace
}  // namespace NUX::TARVIO::testing
