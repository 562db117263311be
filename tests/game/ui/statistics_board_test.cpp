/*
 * Checks the statistics board in two steps: first the texts made from running sums, with no
 * widgets involved, then the widgets that show them. The columns overlap, so a recent match counts
 * in the longer spans as well. A loss of 0 chips gives no new text, and the column then keeps the
 * one it had, which makes the order of calls matter. The flag given to the builder decides whether
 * the board has its ten robot panels or none.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "base/Ticks.h"
#include "game/state/MatchRecords.h"
#include "game/ui/StatisticsBoard.h"
#include "tests/game/ui/UiFixture.h"

namespace NUX::TARVIO::testing {
namespace {

// The texts of each column's running sum: counts as digits, chips in the
// short form, no chips-lost text for a loss of 0.
TEST(StatisticsBoardTexts, ColumnsOfRunningSums) {
    constexpr std::int64_t kDay = 86'400 * NUX::CORE::kTicksPerSecond;
    constexpr std::int64_t kNow = 638'500'000'000'000'000;  // some day in 2024
    ZANGamePlayRecords::ListStatisticMainPlayer list;
    // A row holds win, loss, chips won, chips lost and time, and the rows are 0, 2, 10 and 20 days
    // old. The first column takes only the newest row: 1 win and 1200 chips. The third reaches
    // back to the oldest: 2 wins and 1 loss make 3 matches, and the row without either adds none.
    list.statistics = {{1, 0, 1200, 0, kNow},
                       {0, 1, 0, 300, kNow - 2 * kDay},
                       {0, 0, 0, 0, kNow - 10 * kDay},
                       {1, 0, 50, 0, kNow - 20 * kDay}};
    const auto c = MatchRecords::StatisticColumns(list, kNow);
    const ui::BoardTexts day = ui::StatisticBoardTexts(c[0]);
    EXPECT_EQ(day.win, "1");
    EXPECT_EQ(day.lose, "0");
    EXPECT_EQ(day.chipWin, "1.200");
    EXPECT_FALSE(day.chipLose.has_value());  // a loss of 0 leaves the text as it was
    EXPECT_EQ(day.totalMatch, "1");
    const ui::BoardTexts month = ui::StatisticBoardTexts(c[2]);
    EXPECT_EQ(month.chipLose, "-300");
    EXPECT_EQ(month.totalMatch, "3");

    // The largest 64-bit value has 20 digits; the short form stops at 999.99B.
    const ui::BoardTexts huge =
        ui::StatisticBoardTexts({0, 0, std::numeric_limits<std::uint64_t>::max(), 0, 0});
    EXPECT_EQ(huge.chipWin, "999.99B");
}

class StatisticsBoardTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        Build([this](engine::App& app, engine::GameObject& canvas) {
            b_ = ui::BuildStatisticsBoard(app, &canvas, true);
        });
        b_._StatisticDialog->SetActive(true);
    }

    ui::StatisticsBoardWidgets b_;
};

TEST_F(StatisticsBoardTest, StartsAtZeroWithTenHiddenRobotPanels) {
    EXPECT_FALSE(b_.dialog.root == nullptr);
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(b_._WinInStatistic[c]->text, "0");
        EXPECT_EQ(b_._ChipLoseInStatistic[c]->text, "0");
        EXPECT_EQ(b_._TotalMathchInStatistic[c]->text, "0");
    }
    ASSERT_EQ(b_._PanelStatistic.size(), 10u);
    ASSERT_EQ(b_.robotEntries.size(), 10u);
    for (const ui::RobotPanel& p : b_._PanelStatistic) {
        EXPECT_FALSE(p.root->activeSelf());
        ASSERT_EQ(p.texts.size(), 9u);
    }
    // The nine texts are the name at 0, then pairs of label and value. Labels such as this one
    // have odd indexes, and the values to fill in are at 2, 4, 6 and 8.
    EXPECT_EQ(b_._PanelStatistic[3].texts[1]->text, "Wins");
}

TEST_F(StatisticsBoardTest, ColumnTexts) {
    struct Case {
        std::int64_t win, lose;
        std::uint64_t chipWin, chipLose;
        const char *wins, *losses, *won, *lost, *matches;
    };
    // The cases run in order on one column, and the order matters: the second keeps the -500 of
    // the first, and the fourth keeps the -1M of the third. Matches are wins plus losses, so 7 and
    // 3 give 10.
    const Case cases[] = {
        {2, 1, 1234, 500, "2", "1", "1.234", "-500", "3"},
        {0, 0, 0, 0, "0", "0", "0", "-500", "0"},  // nothing lost: the old text stays
        {7, 3, 2000000000, 1000000, "7", "3", "2B", "-1M", "10"},
        {1, 0, std::numeric_limits<std::uint64_t>::max(), 0, "1", "0", "999.99B", "-1M", "1"},
    };
    for (const Case& c : cases) {
        ui::ShowStatisticColumn(b_, 1, c.win, c.lose, c.chipWin, c.chipLose);
        EXPECT_EQ(b_._WinInStatistic[1]->text, c.wins);
        EXPECT_EQ(b_._LoseInStatistic[1]->text, c.losses);
        EXPECT_EQ(b_._ChipWinInStatistic[1]->text, c.won);
        EXPECT_EQ(b_._ChipLoseInStatistic[1]->text, c.lost);
        EXPECT_EQ(b_._TotalMathchInStatistic[1]->text, c.matches);
    }
    EXPECT_EQ(b_._WinInStatistic[0]->text, "0");  // other columns untouched
    ui::ShowStatisticColumn(b_, 3, 9, 9, 9, 9);   // no such column: nothing happens
}

TEST_F(StatisticsBoardTest, HoldingARobotReachesItsRelay) {
    int downs = 0, ups = 0;
    b_.robotEntries[4]->onDown = [&downs] { ++downs; };
    b_.robotEntries[4]->onUp = [&ups] { ++ups; };
    const engine::Vec3 at = b_.robotEntries[4]->gameObject().WorldPosition();
    h().PressAt({at.x, at.y});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 0);
    // The release comes 3 units beside the press and must still reach the same relay.
    h().ReleaseAt({at.x + 3, at.y});
    EXPECT_EQ(ups, 1);
}

TEST_F(StatisticsBoardTest, Screens) {
    ui::ShowStatisticColumn(b_, 0, 3, 1, 12500, 4000);
    ui::ShowStatisticColumn(b_, 1, 9, 6, 1250000, 980000);
    ui::ShowStatisticColumn(b_, 2, 21, 14, 2000000000, 1500000000);
    Shot("statistics");
    ui::RobotPanel& p = b_._PanelStatistic[6];
    p.root->SetActive(true);
    p.texts[0]->text = "Ava";
    p.texts[2]->text = "2";
    p.texts[4]->text = "1";
    p.texts[6]->text = "3";
    // The percentage is typed in like the other texts, and it fits them: 2 wins in 3 matches are
    // 66.67%.
    p.texts[8]->text = "66.67%";
    Shot("statistics_robot");
}

// Uses the base fixture directly, since StatisticsBoardTest would build its board with robots.
TEST_F(UiFixture, TableBoardHasNoRobots) {
    ui::StatisticsBoardWidgets b;
    Build([&b](engine::App& app, engine::GameObject& canvas) {
        b = ui::BuildStatisticsBoard(app, &canvas, false);
    });
    EXPECT_TRUE(b._PanelStatistic.empty());
    EXPECT_TRUE(b.robotEntries.empty());
    b._StatisticDialog->SetActive(true);
    Shot("statistics_table");
}

}  // namespace
}  // namespace NUX::TARVIO::testing
