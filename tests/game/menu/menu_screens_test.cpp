// Every screen of the menu, for a person to look at: pictures are saved only
// when NUX_SHOT_DIR names a folder. The checks are what the pictures show.

#include <gtest/gtest.h>

#include "game/state/ZANConfig.h"
#include "tests/game/menu/MenuFixture.h"
#include "tests/game/menu/MenuRecords.h"

namespace NUX::TARVIO::testing {
namespace {

class MenuScreensTest : public MenuFixture {};

// Walks through the screens in one launch. Each dialog is closed before the next button is
// pressed, so the order of the steps matters.
TEST_F(MenuScreensTest, EveryScreen) {
    Launch();
    Shot("menu_daily_gift");
    Press("ReceiveDailyReward");
    Shot("menu_daily_waiting");
    Press("DailyRewardPanelClose");
    Shot("menu_front");

    // Sets a known balance, so the table choice picture does not depend on the gift claimed above.
    ZANChipManager::_SetChipPlayer(0, 2500);
    Press("MenuPlayButton");
    Shot("menu_table_choice");
    Press("BettingDialogClose");

    Press("SmenuButton");
    // Lets the side menu finish sliding before the picture; the same button slides it back in.
    h().AdvanceSeconds(0.4);
    Shot("menu_side_menu");
    Press("SmenuButton");
    h().AdvanceSeconds(0.4);

    Press("HistoryButton");
    Shot("menu_history_empty");
    Press("_HistoryBoardClose");

    Press("StatisticButton");
    Shot("menu_statistics_empty");
    Press("StatisticDialogClose");

    Press("SettingButton");
    Shot("menu_settings");
    Press("SettingDialogClose");

    Press("RatingButton");
    Shot("menu_rating");
    Press("_RateDialogImageClose");

    Press("HelpButton");
    Shot("menu_help");
    Press("btnCloseblnHowToPlay");
}

TEST_F(MenuScreensTest, ResizedWindows) {
    // The binding named h hides the fixture's h() inside this loop, so the harness cannot be
    // called by that name here.
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1920, 800}, std::pair{800, 450}}) {
        width_ = w;
        height_ = h;
        // The running game goes before its store is replaced, so anything it might write while
        // closing cannot reach the fresh store.
        rt_.reset();
        store_ = {};  // a first start each time
        Launch();
        Press("DailyRewardPanelClose");
        Shot("menu_front_" + std::to_string(w) + "x" + std::to_string(h));
        Press("SettingButton");
        Shot("menu_settings_" + std::to_string(w) + "x" + std::to_string(h));
    }
}

TEST_F(MenuScreensTest, RecordsAndDialogs) {
    Launch();
    Press("DailyRewardPanelClose");
    const std::int64_t now = app().LocalNowTicks();
    Records::ListHistory list;
    for (int i = 0; i < 3; ++i) {
        // Appended newest first, at 1, 4 and 7 hours ago, which is the order the history is stored
        // in. The face set alternates 0, 1, 0, so the second page shows the other faces.
        list.histories.push_back(ArrangedMatch(11 + i, now - (i * 3 + 1) * 3600 * kSecond, i % 2));
    }
    gm().SetHistoryGame(list.ToJson());
    Records::ListStatisticMainPlayer stats;
    stats.statistics = {Result(1200, now - 3600 * kSecond), Result(-400, now - 7200 * kSecond),
                        Result(25000, now - 3 * 86400 * kSecond),
                        Result(-80000, now - 20 * 86400 * kSecond)};
    gm().SetStatisticMainPlayer(stats.ToJson());
    Records::StatisticScoreBot bots;
    // Two wins and one loss give the held panel a rate that is not a whole number.
    bots.Win[1] = 2;
    bots.Lose[1] = 1;
    gm().SetStatisticScoreBot(bots.ToJson());
    // Loads the menu again so that its boards are built from the records just stored.
    ASSERT_TRUE(app().LoadScene("Menu"));
    h().Advance(2);

    Press("HistoryButton");
    Shot("menu_history");
    Press("_NextButtonInHistory");
    Shot("menu_history_2");
    Press("_HistoryBoardClose");

    Press("StatisticButton");
    const engine::Vec3 jack = h().Find("StatisticRobot1")->WorldPosition();
    h().PressAt({jack.x, jack.y});
    // Must come before the release, which hides the robot's panel again; the next picture shows
    // the board without it.
    Shot("menu_statistics_robot");
    h().ReleaseAt({jack.x, jack.y});
    Shot("menu_statistics");
    Press("StatisticDialogClose");

    // Marks a game as still in progress, which makes the play button bring up the alert instead of
    // the table choice.
    gm()._SetPlaying(1);
    ASSERT_TRUE(app().LoadScene("Menu"));
    h().Advance(2);
    Press("MenuPlayButton");
    Shot("menu_alert");
    Press("_AlertDialogClose");

    Press("FreeChipButton");
    // Taken while the video is still running; six seconds later it has ended and the popup is up.
    Shot("menu_reward_video");
    h().AdvanceSeconds(6);
    Shot("menu_reward_popup");
}

}  // namespace
}  // namespace NUX::TARVIO::testing
