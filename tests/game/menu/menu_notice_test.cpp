// What the player is told: data found damaged and kept aside (on the menu,
// once), and a save that failed (once, the game trying again at the next).
#include <gtest/gtest.h>

#include <string>

#include "game/state/ZANConfig.h"
#include "game/ui/NoticeBoard.h"
#include "tests/game/menu/MenuFixture.h"
#include "tests/game/menu/MenuRecords.h"

namespace NUX::TARVIO::testing {
namespace {

using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;
using ui::ZANNoticeBoard;

class MenuNoticeTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Launch();
        Press("DailyRewardPanelClose");
    }
    bool NoticeShown() { return h().IsVisible(ZANNoticeBoard::kDialogName); }
    std::string Notice() {
        ZANNoticeBoard* board = ZANNoticeBoard::instance.get();
        return board ? board->Showing() : "";
    }
};

TEST_F(MenuNoticeTest, DamagedRecordsAreKeptAsideRepairedAndToldOnce) {
    const std::int64_t now = app().LocalNowTicks();
    Records::ListHistory history;
    MatchRecords::PrependHistory(history, ArrangedMatch(7, now - 60 * kSecond));
    std::string damaged = history.ToJson();
    damaged.insert(damaged.size() - 2, ",{\"indexCard\":[1,2,3]}");  // a second, broken match
    gm().SetHistoryGame(damaged);
    gm().SetStatisticScoreBot("{\"Win\":[1,2]");
    Relaunch(60);

    ASSERT_EQ(store_.keptAside.size(), 2u);
    EXPECT_EQ(store_.keptAside[0], std::make_pair(std::string("history"), damaged));
    EXPECT_EQ(store_.keptAside[1].first, "robot-statistics");
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(Notice(),
              "Your saved game was damaged. Copies were kept as prefs.json.damaged-history-T and "
              "prefs.json.damaged-robot-statistics-T; the game starts from what could be read.");
    EXPECT_EQ(Records::ListHistory::FromJson(gm().GetHisToryGame()).histories.size(), 1u)
        << "the match that could be read stays";
    Shot("notice_damaged");
    Press(ZANNoticeBoard::kOkName);
    EXPECT_FALSE(NoticeShown());

    // Once: neither the next menu nor the next launch tells it again.
    ASSERT_TRUE(app().LoadScene("Menu"));
    h().Advance(2);
    EXPECT_FALSE(NoticeShown());
    Relaunch(60);
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(store_.keptAside.size(), 2u);
}

// An earlier version's list of every match is folded at the first launch:
// the boards read as before, the totals hold the older matches.
TEST_F(MenuNoticeTest, AnEarlierVersionsStatisticsAreFoldedAtLaunch) {
    const std::int64_t now = app().LocalNowTicks();
    Records::ListStatisticMainPlayer old;
    for (int day = 0; day < 90; ++day) {
        old.statistics.push_back(
            MatchRecords::PlayerResult(100 + day, now - day * 86'400 * kSecond));
    }
    gm().SetStatisticMainPlayer(old.ToJson());
    const auto before = MatchRecords::StatisticColumns(old, now + 60 * kSecond);
    Relaunch(60);

    const auto list = Records::ListStatisticMainPlayer::FromJson(gm().GetStatisticMainPlayer());
    const auto totals = Records::StatisticMainPlayer::FromJson(gm().GetStatisticMainPlayerTotal());
    EXPECT_EQ(list.statistics.size(), 30u);
    EXPECT_EQ(totals.win, 60);
    EXPECT_EQ(MatchRecords::AllTimeStatistics(list, totals).win, 90);
    const auto after = MatchRecords::StatisticColumns(list, app().LocalNowTicks());
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(after[c].win, before[c].win) << c;
        EXPECT_EQ(after[c].chipWin, before[c].chipWin) << c;
    }
    EXPECT_FALSE(NoticeShown()) << "nothing was damaged";
    EXPECT_TRUE(store_.keptAside.empty());
}

TEST_F(MenuNoticeTest, AFailedSaveIsToldOnceAndTheNextSaveTriesAgain) {
    gm().SetRewardDialog(0);
    ASSERT_TRUE(app().LoadScene("Menu"));
    h().Advance(2);
    store_.failSaves = true;
    Press("DailyRewardButton");
    Press("ReceiveDailyReward");  // the gift's save fails
    h().Advance(1);
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(Notice(), "Your progress could not be saved: the disk is full.");
    Shot("notice_disk_full");
    Press(ZANNoticeBoard::kOkName);
    Press("DailyRewardPanelClose");
    io().SaveAll();  // fails again: already told
    h().Advance(2);
    EXPECT_FALSE(NoticeShown());

    // Room again: the next save writes everything, the gift's chips with it.
    store_.failSaves = false;
    io().SaveAll();
    ASSERT_FALSE(store_.saved.empty());
    const auto& last = store_.saved.back();
    EXPECT_EQ(std::get<std::string>(last.at(io().ParseKey(Keys::KEY_PLAYER_CHIP))), "1500");
    h().Advance(1);
    store_.failSaves = true;
    store_.diskFull = false;
    io().SaveAll();
    h().Advance(1);
    EXPECT_EQ(Notice(),
              "Your progress could not be saved: the game's data folder cannot be written.")
        << "a new failure after a good save is told again";
}

}  // namespace
}  // namespace NUX::TARVIO::testing
