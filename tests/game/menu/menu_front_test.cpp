#include <gtest/gtest.h>

#include "game/menu/ZANMoneyBettingChoose.h"
#include "game/state/ZANConfig.h"
#include "tests/game/menu/MenuFixture.h"

namespace NUX::TARVIO::testing {
namespace {

using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;

class MenuFrontTest : public MenuFixture {};

TEST_F(MenuFrontTest, FreshInstallOpensTheDailyGiftAndClaimingStartsTheCountdown) {
    Launch();
    EXPECT_EQ(Balance(), 1000);
    EXPECT_EQ(h().TextOf("chipHavingText"), "1.000");
    EXPECT_TRUE(h().IsVisible("DailyRewardPanel"));
    EXPECT_TRUE(h().IsVisible("dailyRewardText"));
    EXPECT_FALSE(h().IsVisible("timeText"));
    EXPECT_TRUE(h().IsVisible("LightRay"));
    EXPECT_FALSE(h().IsVisible("WaitingBadge"));
    EXPECT_TRUE(menu().RewardAvailable());

    Press("ReceiveDailyReward");
    EXPECT_EQ(Balance(), 1500);
    EXPECT_EQ(h().TextOf("timeText"), "23 : 59 : 59");
    EXPECT_EQ(h().TextOf("RewardButtonText"), "23 : 59 : 59");
    EXPECT_TRUE(h().IsVisible("WaitingBadge"));
    EXPECT_FALSE(h().IsVisible("LightRay"));
    EXPECT_FALSE(menu().RewardAvailable());
    h().AdvanceSeconds(2);
    EXPECT_EQ(h().TextOf("timeText"), "23 : 59 : 57");
    Shot("daily_waiting");
    // A second press on the waiting gift gives nothing.
    Press("ReceiveDailyReward");
    EXPECT_EQ(Balance(), 1500);
    Press("DailyRewardPanelClose");
    EXPECT_FALSE(h().IsVisible("DailyRewardPanel"));
}

TEST_F(MenuFrontTest, ARestartWithinTheDayWaitsForWhatIsLeft) {
    Launch();
    Press("ReceiveDailyReward");
    Relaunch(3 * 3600 - 30);  // the start-up picture takes three more seconds
    // The panel opens by itself on each launch's first menu, now waiting.
    EXPECT_TRUE(h().IsVisible("DailyRewardPanel"));
    EXPECT_FALSE(menu().RewardAvailable());
    EXPECT_FALSE(h().IsVisible("dailyRewardText"));
    // 86400 - (S - 1) with S half a minute short of three hours.
    EXPECT_EQ(h().TextOf("timeText").substr(0, 7), "21 : 00");
    EXPECT_EQ(Balance(), 1500);
}

TEST_F(MenuFrontTest, TheCountdownsEndMakesTheGiftAvailableAgain) {
    Launch();
    Press("ReceiveDailyReward");
    Relaunch(86400 - 5);
    Press("_RateDialogImageClose");  // the second opening asks for a rating
    EXPECT_FALSE(menu().RewardAvailable());
    h().AdvanceSeconds(8);
    EXPECT_TRUE(menu().RewardAvailable());
    EXPECT_TRUE(h().IsVisible("LightRay"));
    EXPECT_TRUE(h().IsVisible("dailyRewardText"));
    EXPECT_FALSE(h().IsVisible("WaitingBadge"));
    EXPECT_FALSE(h().IsVisible("RewardButtonText"));
    Shot("daily_available");
    // The gift the screen offers stays on offer: after a visit to the table,
    // and after a restart at once.
    Press("DailyRewardPanelClose");
    Press("MenuPlayButton");
    Press("PlayButton");
    h().AdvanceSeconds(1);
    ASSERT_EQ(app().activeScene(), "GamePlay");
    h().PressBack();
    ASSERT_TRUE(h().AdvanceUntil([this] { return app().activeScene() == "Menu"; }, 60));
    h().Advance(2);
    EXPECT_TRUE(menu().RewardAvailable());
    EXPECT_EQ(Balance(), 1500);
    Relaunch(1);
    EXPECT_TRUE(menu().RewardAvailable());
    Press("ReceiveDailyReward");
    EXPECT_EQ(Balance(), 2000);
    EXPECT_EQ(h().TextOf("timeText"), "23 : 59 : 59");
}

TEST_F(MenuFrontTest, TheCountdownsEndKeepsTheChosenTable) {
    Launch();
    Press("ReceiveDailyReward");
    Relaunch(86400 - 5);
    Press("_RateDialogImageClose");
    Press("DailyRewardPanelClose");
    Press("MenuPlayButton");
    Press("ChipButton01");  // stake 100: 1500 chips afford it
    h().AdvanceSeconds(8);
    ASSERT_TRUE(menu().RewardAvailable());
    Press("PlayButton");
    h().Advance(1);
    EXPECT_EQ(gm()._GetMoneyBetting(), 100);
}

TEST_F(MenuFrontTest, AClaimStampedInTheFutureWaitsOneDayFromNow) {
    Launch();
    Press("ReceiveDailyReward");
    // The clock was a year ahead when the gift was claimed.
    gm().SetRewardDialog(app().LocalNowTicks() + 365 * 86400 * kSecond);
    Relaunch(60);
    EXPECT_FALSE(menu().RewardAvailable());
    EXPECT_EQ(h().TextOf("timeText"), "24 : 00 : 00");
    // A day later by the clock as it is now, not a year.
    Relaunch(86400 + 10);
    EXPECT_TRUE(menu().RewardAvailable());
    Press("ReceiveDailyReward");
    EXPECT_EQ(Balance(), 2000);
}

TEST_F(MenuFrontTest, AnyStoredGiftTimeIsReadWithoutWrapping) {
    struct Case {
        const char* stored;
        bool available;
    };
    // The limits of the stored number: long ago, and far ahead (which waits a day).
    const Case cases[] = {{"-9223372036854775808", true}, {"9223372036854775807", false}};
    for (const Case& c : cases) {
        Launch();
        Press("ReceiveDailyReward");
        io().Set(Keys::KEY_REWARD, c.stored, true);
        Relaunch(60);
        EXPECT_EQ(menu().RewardAvailable(), c.available) << c.stored;
        store_ = {};
    }
}

TEST_F(MenuFrontTest, TheGiftOnlyOpensByItselfOnTheFirstMenuOfALaunch) {
    Launch();
    Press("DailyRewardPanelClose");
    ASSERT_TRUE(app().LoadScene("Menu"));
    h().Advance(2);
    EXPECT_FALSE(h().IsVisible("DailyRewardPanel"));
    Press("DailyRewardButton");
    EXPECT_TRUE(h().IsVisible("DailyRewardPanel"));
}

TEST_F(MenuFrontTest, ALowBalanceIsToppedUpOnTheNextFrameWithTheNotice) {
    Launch();
    ZANChipManager::_SetChipPlayer(0, 30);
    h().Advance(1);
    EXPECT_EQ(Balance(), 130);
    EXPECT_EQ(h().TextOf("chipHavingText"), "130");
    EXPECT_TRUE(h().IsVisible("_StartUpAgainImage"));
    Shot("top_up");
    Press("StartUpAgainOkButton");
    EXPECT_FALSE(h().IsVisible("_StartUpAgainImage"));
    EXPECT_EQ(Balance(), 130);
}

TEST_F(MenuFrontTest, BalancesShowWhole) {
    Launch();
    ZANChipManager::_SetChipPlayer(0, 9'223'372'036'854'775'807LL);
    h().Advance(1);
    EXPECT_EQ(h().TextOf("chipHavingText"), "9.223.372.036.854.775.807");
    // Smaller, but inside its panel.
    const engine::Text* balance = h().Get<engine::Text>("chipHavingText");
    EXPECT_LE(balance->Size().x, balance->fitBox.x + 1e-4f);
}

TEST_F(MenuFrontTest, BackClosesTheTopDialogThenQuitsAfterSaving) {
    Launch();
    ASSERT_TRUE(h().IsVisible("DailyRewardPanel"));
    ZANChipManager::_SetChipPlayer(0, 10);
    h().Advance(1);
    ASSERT_TRUE(h().IsVisible("_StartUpAgainImage"));  // over the gift
    h().PressBack();
    EXPECT_FALSE(h().IsVisible("_StartUpAgainImage"));
    EXPECT_TRUE(h().IsVisible("DailyRewardPanel"));
    EXPECT_FALSE(app().quitRequested());
    h().PressBack();
    EXPECT_FALSE(h().IsVisible("DailyRewardPanel"));
    EXPECT_FALSE(app().quitRequested());

    // The hint is stored without saving; quitting saves it.
    Press("SmenuButton");
    h().AdvanceSeconds(0.5);
    Press("SideHint");
    h().PressBack();  // tucks the side menu away
    EXPECT_FALSE(app().quitRequested());
    h().PressBack();
    EXPECT_TRUE(app().quitRequested());
    Launch();
    EXPECT_TRUE(gm().GetHint());
}

}  // namespace
}  // namespace NUX::TARVIO::testing
