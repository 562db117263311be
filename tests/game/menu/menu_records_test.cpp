/*
 * Stores match histories, results and robot scores, then checks how the menu's history and
 * statistics boards show them. Records are written as JSON text through the game manager, or
 * directly through the stored-value manager for the skill figures, and the menu scene is loaded
 * again before a board is opened. Ages are counted back from a time taken once during setup, so
 * the expected pages, dates and day, week and month sums are fixed.
 */
#include <gtest/gtest.h>

#include "game/state/ZANConfig.h"
#include "game/ui/Sprites.h"
#include "tests/game/menu/MenuFixture.h"
#include "tests/game/menu/MenuRecords.h"

namespace NUX::TARVIO::testing {
namespace {

class MenuRecordsTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Launch();
        Press("DailyRewardPanelClose");
        // Read after the launch, since the running app supplies the clock; the ages in the tests
        // are subtracted from this value.
        now_ = app().LocalNowTicks();
    }
    // Stores the records as the table would, then comes back to the menu.
    void Reopen() {
        // A failed assertion here leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(app().LoadScene("Menu"));
        h().Advance(2);
    }
    // Builds the list oldest first and prepends each match, so the newest ends in front. With 3
    // matches the times are 180, 120 and 60 seconds before now_, and the stored order is 60, 120,
    // 180.
    void StoreHistory(int matches) {
        Records::ListHistory list;
        for (int i = 0; i < matches; ++i) {
            MatchRecords::PrependHistory(
                list, ArrangedMatch(100 + i, now_ - (matches - i) * 60 * kSecond));
        }
        gm().SetHistoryGame(list.ToJson());
    }
    bool Shown(const char* name) { return h().IsVisible(name); }

    std::int64_t now_ = 0;
};

TEST_F(MenuRecordsTest, NoHistoryShowsTheNotice) {
    Press("HistoryButton");
    EXPECT_TRUE(Shown("_HistoryBoard"));
    EXPECT_TRUE(Shown("_NotifyInHistory"));
    EXPECT_FALSE(Shown("_BoardPlayerInHistory0"));
    EXPECT_FALSE(Shown("_NextButtonInHistory"));
    EXPECT_FALSE(Shown("_PreviousButtonInHistory"));
    // The date must be blank too, or text from an earlier entry could stand beside the notice.
    EXPECT_EQ(h().TextOf("_DateInHistory"), "");
    Press("_HistoryBoardClose");
    EXPECT_FALSE(Shown("_HistoryBoard"));
}

TEST_F(MenuRecordsTest, OneEntryHasNoPaging) {
    StoreHistory(1);
    Reopen();
    Press("HistoryButton");
    EXPECT_FALSE(Shown("_NotifyInHistory"));
    // Index 3 is the last of the four seats, so the whole table is laid out even for a single
    // entry.
    EXPECT_TRUE(Shown("_BoardPlayerInHistory3"));
    EXPECT_FALSE(Shown("_NextButtonInHistory"));
    EXPECT_FALSE(Shown("_PreviousButtonInHistory"));
}

// One match more than the board pages through: 16 are handed over and 15 can be reached.
TEST_F(MenuRecordsTest, SixteenMatchesGiveFifteenPages) {
    StoreHistory(16);
    Reopen();
    Press("HistoryButton");
    EXPECT_EQ(h().TextOf("PageInHistory"), "1 / 15");
    EXPECT_FALSE(Shown("_PreviousButtonInHistory"));
    int pages = 1;
    // The button disappears on the last page, which ends the loop after 14 presses because the
    // count starts at 1.
    while (Shown("_NextButtonInHistory")) {
        Press("_NextButtonInHistory");
        ++pages;
        // Stops the test if the button never disappears; otherwise the loop would not end.
        ASSERT_LE(pages, 15);
    }
    EXPECT_EQ(pages, 15);
    EXPECT_EQ(h().TextOf("PageInHistory"), "15 / 15");
    EXPECT_TRUE(Shown("_PreviousButtonInHistory"));
    Press("_PreviousButtonInHistory");
    EXPECT_EQ(h().TextOf("PageInHistory"), "14 / 15");
    // Reopening starts on the newest again.
    Press("_HistoryBoardClose");
    Press("HistoryButton");
    EXPECT_EQ(h().TextOf("PageInHistory"), "1 / 15");
}

TEST_F(MenuRecordsTest, AKnownEntryShowsItsCardsSeatsAndDate) {
    // 2026-03-05 14:05:09, big faces.
    Records::History entry = ArrangedMatch(7, kMorning + (4 * 3600 + 35 * 60 + 9) * kSecond, 1);
    // Each amount exercises a different form: 1234 gets a thousands point, 0 stays plain, and
    // 2000000000 is shortened to 2B.
    entry.moneyPlayer = {1234, 0, 2000000000, 1500};
    // One-digit avatar numbers must come out padded, so 4 becomes avatar_04 while 11 stays
    // avatar_11.
    entry.indexAvatarPlayer = {11, 0, 4, 9};
    Records::ListHistory list;
    list.histories = {entry};
    gm().SetHistoryGame(list.ToJson());
    Reopen();
    Press("HistoryButton");
    EXPECT_EQ(h().TextOf("_DateInHistory"), "05 March 2026");
    EXPECT_EQ(h().TextOf("_TimeInHistory"), "14 : 05 : 09");
    ZANMainMenu& m = menu();
    // Compares every card position, so a swapped seat or row shows up with its index.
    for (std::size_t i = 0; i < 52; ++i) {
        EXPECT_EQ(m._CardShowInHistory[i]->sprite(), ui::CardFaceSprite(1, entry.indexCard[i]))
            << i;
    }
    const char* balances[4] = {"1.234", "0", "2B", "1.500"};
    const char* avatars[4] = {"avatar_11", "avatar_00", "avatar_04", "avatar_09"};
    for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_EQ(m._NameInHistory[s]->text, entry.namePlayer[s]);
        EXPECT_EQ(m._ChipHaveInHistory[s]->text, balances[s]);
        EXPECT_EQ(m._AvatarInHistory[s]->sprite(), avatars[s]);
    }

    // The same entry with classic faces.
    list.histories[0].indexCardIcon = 0;
    gm().SetHistoryGame(list.ToJson());
    Press("_HistoryBoardClose");
    Reopen();
    Press("HistoryButton");
    // Only the face set changed in the record, so the last card is enough to tell which set was
    // drawn.
    EXPECT_EQ(menu()._CardShowInHistory[51]->sprite(), ui::CardFaceSprite(0, entry.indexCard[51]));

    // And with the four-colour deck.
    list.histories[0].indexCardIcon = 2;
    gm().SetHistoryGame(list.ToJson());
    Press("_HistoryBoardClose");
    Reopen();
    Press("HistoryButton");
    // The expected name is spelled out with two digits, so card 7 would be fourcolour_07 and card
    // 12 fourcolour_12.
    EXPECT_EQ(menu()._CardShowInHistory[51]->sprite(),
              "fourcolour_" + std::string(entry.indexCard[51] < 10 ? "0" : "") +
                  std::to_string(entry.indexCard[51]));
}

TEST_F(MenuRecordsTest, DamagedHistoryReadsAsNone) {
    // Broken in two ways: the outer brace is never closed, and the card list has 3 entries where a
    // match has 52.
    gm().SetHistoryGame("{\"histories\":[{\"indexCard\":[1,2,3]}]");
    Reopen();
    Press("HistoryButton");
    EXPECT_TRUE(Shown("_NotifyInHistory"));
}

// The columns are cumulative, each longer period containing the shorter ones. The week adds 25000
// to the day's 1200 and gives 26.200; the month adds -80000 to -400 and gives -80.400. The
// ten-day-old draw counts nowhere, not even among the matches, so the month shows 4 and not 5.
TEST_F(MenuRecordsTest, StatisticsColumnsAddUpDayWeekMonth) {
    Records::ListStatisticMainPlayer stats;
    stats.statistics = {Result(1200, now_ - 3600 * kSecond),        // an hour ago
                        Result(-400, now_ - 23 * 3600 * kSecond),   // still today
                        Result(25000, now_ - 3 * 86400 * kSecond),  // three days
                        Result(0, now_ - 10 * 86400 * kSecond),     // a draw
                        Result(-80000, now_ - 20 * 86400 * kSecond),
                        Result(999, now_ - 40 * 86400 * kSecond)};  // too old
    gm().SetStatisticMainPlayer(stats.ToJson());
    Reopen();
    Press("StatisticButton");
    // Taken after the reload, because the reference belongs to the menu that is current at that
    // moment.
    const ui::StatisticsBoardWidgets& b = menu().statistics;
    struct Column {
        const char *wins, *losses, *won, *lost, *matches;
    };
    const Column want[3] = {{"1", "1", "1.200", "-400", "2"},
                            {"2", "1", "26.200", "-400", "3"},
                            {"2", "2", "26.200", "-80.400", "4"}};
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(b._WinInStatistic[c]->text, want[c].wins) << c;
        EXPECT_EQ(b._LoseInStatistic[c]->text, want[c].losses) << c;
        EXPECT_EQ(b._ChipWinInStatistic[c]->text, want[c].won) << c;
        EXPECT_EQ(b._ChipLoseInStatistic[c]->text, want[c].lost) << c;
        EXPECT_EQ(b._TotalMathchInStatistic[c]->text, want[c].matches) << c;
    }
    Press("StatisticDialogClose");
    EXPECT_FALSE(Shown("StatisticDialog"));
}

// The skill figures under the columns: a whole record's, and no matches yet
// for a damaged or missing one.
TEST_F(MenuRecordsTest, TheSkillFiguresShowTheRecordOrNoMatchesYet) {
    struct Case {
        const char* text;
        const char *bestSplit, *pointsLeft;
    };
    // The whole record gives 3 / 8 = 37.5, shown as 38 %, and 17 / 8 = 2.125, shown as 2.1. The
    // second is well-formed JSON but claims 9 best splits in 8 matches, so it must be refused as a
    // whole and show dashes like the missing one.
    const Case cases[] = {
        {R"({"matches":8,"bestFound":3,"pointsLeft":17})", "Best split found: 38 %",
         "Points left per match: 2.1"},
        {R"({"matches":8,"bestFound":9,"pointsLeft":17})", "Best split found: \u2013",
         "Points left per match: \u2013"},
        {"", "Best split found: \u2013", "Points left per match: \u2013"},
    };
    for (const Case& c : cases) {
        CORE::IOManager::Instance().Set(ZANConfig::KEY_ZAN_SAVE_DATA::KEY_ZAN_SKILL_RECORD,
                                        std::string(c.text), true);
        Reopen();
        Press("StatisticButton");
        EXPECT_EQ(menu().statistics.bestSplitFound->text, c.bestSplit) << c.text;
        EXPECT_EQ(menu().statistics.pointsLeft->text, c.pointsLeft) << c.text;
        Press("StatisticDialogClose");
    }
}

TEST_F(MenuRecordsTest, RobotPanelsShowWhileHeld) {
    Records::StatisticScoreBot bots;
    bots.Win[6] = 2;  // Ava
    bots.Lose[6] = 1;
    bots.Win[8] = 3;  // Luke
    gm().SetStatisticScoreBot(bots.ToJson());
    Reopen();
    Press("StatisticButton");
    const ui::StatisticsBoardWidgets& b = menu().statistics;
    struct Case {
        int robot;
        const char *name, *wins, *losses, *matches, *rate;
    };
    // The rate is wins over matches: 2 / 3 gives 66.67%, and 3 / 3 drops the decimals. With no
    // matches there is nothing to divide by, and a bare 0 without a percent sign is expected.
    const Case cases[] = {{6, "Ava", "2", "1", "3", "66.67%"},
                          {8, "Luke", "3", "0", "3", "100%"},
                          {0, "Marry", "0", "0", "0", "0"}};  // never played: the name only
    for (const Case& c : cases) {
        const engine::Vec3 at =
            h().Find("StatisticRobot" + std::to_string(c.robot))->WorldPosition();
        // Press and release are separate steps because the panel is up only between them; its
        // texts are read while the button is down.
        h().PressAt({at.x, at.y});
        const ui::RobotPanel& p = b._PanelStatistic[static_cast<std::size_t>(c.robot)];
        EXPECT_TRUE(p.root->activeInHierarchy()) << c.name;
        // The name and the four figures sit at the even indices, 0 to 8.
        EXPECT_EQ(p.texts[0]->text, c.name);
        EXPECT_EQ(p.texts[2]->text, c.wins);
        EXPECT_EQ(p.texts[4]->text, c.losses);
        EXPECT_EQ(p.texts[6]->text, c.matches);
        EXPECT_EQ(p.texts[8]->text, c.rate);
        h().ReleaseAt({at.x, at.y});
        EXPECT_FALSE(p.root->activeInHierarchy()) << c.name;
    }
}

}  // namespace
}  // namespace NUX::TARVIO::testing
