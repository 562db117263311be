/*
 * Checks how a finished match becomes stored records and how those records become the figures on
 * the boards. New entries go to the front of their list, and both the column sums and the folding
 * walk the list from that end, so the newest-first order is a precondition for them. Folding moves
 * results that are too old or over the cap into one totals record, and the all-time figure adds
 * list and totals, so it must come out the same before and after a fold. Times are passed in as
 * ticks, which keeps the cases independent of the real clock.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/logic/ZANSortCard.h"
#include "game/state/MatchRecords.h"
#include "tests/support/Cards.h"

namespace NUX::TARVIO {
namespace {

using namespace MatchRecords;
using testcards::Mask;

// A tick is 100 nanoseconds, so kSecond is ten million ticks and kDay is 864,000,000,000.
constexpr std::int64_t kSecond = 10'000'000;
constexpr std::int64_t kDay = 86'400 * kSecond;
constexpr std::int64_t kNow = 638'500'000'000'000'000;  // some day in 2024

TEST(MatchRecordsTest, HistoryKeepsTheFifteenNewest) {
    Records::ListHistory list;
    // Sixteen matches are one more than the limit, and ticksTime doubles as the match number, so
    // front and back show which one was dropped.
    for (int match = 1; match <= 16; ++match) {
        Records::History h;
        h.ticksTime = match;
        PrependHistory(list, h);
    }
    ASSERT_EQ(list.histories.size(), kHistoryLimit);
    EXPECT_EQ(list.histories.front().ticksTime, 16);
    EXPECT_EQ(list.histories.back().ticksTime, 2);  // the first match dropped out

    // A list stored longer than the limit comes back to it.
    list.histories.resize(20);
    // The resize adds five blank entries and this call makes 21, so trimming must cut down to the
    // limit and not just drop one entry.
    PrependHistory(list, Records::History{});
    EXPECT_EQ(list.histories.size(), kHistoryLimit);
}

TEST(MatchRecordsTest, HistoryCardsArePanelOrderThenRobotRowsForDisplay) {
    std::array<std::int32_t, 13> panel{};
    for (int i = 0; i < 13; ++i) {
        // The panel runs from 12 down to 0, so an ascending sort of the player's cards on the way
        // would show.
        panel[i] = 12 - i;
    }
    // Stage 0 stays empty because the player's cards come from the panel. The three robots add 13
    // cards each: 13 + 3 * 13 = 52.
    const std::array<Stage, 4> stages = {
        Stage(),
        Stage(Mask("3s 3h 9d 9c Kh"), Mask("4s 5h 6d 7c 8s"), Mask("Ac Ad 10s")),
        Stage(Mask("Js Jh Jd 2c 2s"), Mask("10h 10d 6s 7s Qh"), Mask("Qs Kd 4h")),
        Stage(Mask("5s 5c 5d 5h 8h"), Mask("Ks Qc Jc 9h 8c"), Mask("6h 4d 3d")),
    };
    const std::vector<std::int32_t> cards = HistoryCards(panel, stages);
    ASSERT_EQ(cards.size(), 52u);
    EXPECT_EQ(std::vector<std::int32_t>(cards.begin(), cards.begin() + 13),
              std::vector<std::int32_t>(panel.begin(), panel.end()));
    const ZANSortCard sorter;
    int at = 13;
    for (int s = 1; s < 4; ++s) {
        for (const Collection* row : {&stages[s].back, &stages[s].middle, &stages[s].front}) {
            std::vector<int> want = row->GetCardsIndex();
            // The expected row is sorted in place by ZANSortCard, which ties the result to that
            // class's order and not to the order the mask was written in.
            sorter._SortCard(want);
            const std::vector<int> got(cards.begin() + at, cards.begin() + at + row->Size());
            EXPECT_EQ(got, want) << "robot " << s;
            at += row->Size();
        }
    }
    // Robot 1 starts at 13, and its five back and five middle cards put the front row at 23. The
    // aces take 23 and 24, which leaves the ten at 25.
    EXPECT_EQ(testcards::DescribeList({cards[25]}),
              "10s");  // robot 1's front pair, then its kicker
}

TEST(MatchRecordsTest, PlayerResultFromTheChips) {
    struct Case {
        std::int64_t chips;
        std::int32_t win, lose;
        std::uint64_t chipWin, chipLose;
    };
    // Zero chips is neither a win nor a loss. The lowest 64-bit value has a magnitude of 2^63,
    // which does not fit the signed type, so the loss must be worked out in unsigned arithmetic.
    const Case cases[] = {
        {1200, 1, 0, 1200, 0},
        {-600, 0, 1, 0, 600},
        {0, 0, 0, 0, 0},
        {std::numeric_limits<std::int64_t>::max(), 1, 0, 9223372036854775807u, 0},
        {std::numeric_limits<std::int64_t>::min(), 0, 1, 0, 9223372036854775808u},
    };
    for (const Case& c : cases) {
        const Records::StatisticMainPlayer s = PlayerResult(c.chips, kNow);
        EXPECT_EQ(s.win, c.win) << c.chips;
        EXPECT_EQ(s.lose, c.lose) << c.chips;
        EXPECT_EQ(s.chipWin, c.chipWin) << c.chips;
        EXPECT_EQ(s.chipLose, c.chipLose) << c.chips;
        EXPECT_EQ(s.tickTime, kNow);
    }
    Records::ListStatisticMainPlayer list;
    PrependStatistic(list, PlayerResult(5, 1));
    PrependStatistic(list, PlayerResult(-5, 2));
    ASSERT_EQ(list.statistics.size(), 2u);
    EXPECT_EQ(list.statistics[0].tickTime, 2);
}

TEST(MatchRecordsTest, RobotsCountByAvatarIndexAndZeroIsAWin) {
    Records::StatisticScoreBot bots;
    CountRobotResults(bots, {3, 1, 7}, {-1, 0, 500});
    CountRobotResults(bots, {3, 10, -1}, {-100, -100, 100});  // bad indexes are not counted
    EXPECT_EQ(bots.Lose[3], 2);
    EXPECT_EQ(bots.Win[1], 1);
    EXPECT_EQ(bots.Win[7], 1);
    // The sum over both arrays shows that indexes 10 and -1 left no trace elsewhere: Lose[3] gives
    // 2, Win[1] and Win[7] give 1 each.
    int all = 0;
    for (int i = 0; i < Records::StatisticScoreBot::kIdentities; ++i) {
        all += bots.Win[i] + bots.Lose[i];
    }
    EXPECT_EQ(all, 4);
}

// One won match that ended age ticks before kNow. A negative age puts it in the future.
Records::StatisticMainPlayer Won(std::uint64_t chips, std::int64_t age) {
    return {1, 0, chips, 0, kNow - age};
}

TEST(MatchRecordsTest, StatisticColumnsByAge) {
    struct Case {
        const char* name;
        std::vector<Records::StatisticMainPlayer> list;
        std::array<std::int32_t, 3> wins;
    };
    // The columns cover one, seven and thirty days and overlap, so a result from today counts in
    // all three. Each limit is inclusive: exactly kDay still counts in the first column, one tick
    // more does not. The damaged time would overflow a plain signed kNow - tickTime, yet it must
    // read as too old.
    const Case cases[] = {
        {"empty", {}, {0, 0, 0}},
        {"exactly a day old", {Won(1, kDay)}, {1, 1, 1}},
        {"a day and a tick", {Won(1, kDay + 1)}, {0, 1, 1}},
        {"two days old", {Won(1, 2 * kDay)}, {0, 1, 1}},
        {"exactly a week old", {Won(1, 7 * kDay)}, {0, 1, 1}},
        {"eight days old", {Won(1, 8 * kDay)}, {0, 0, 1}},
        {"exactly 30 days old", {Won(1, 30 * kDay)}, {0, 0, 1}},
        {"30 days and a second", {Won(1, 30 * kDay + kSecond)}, {0, 0, 0}},
        {"an hour and three days", {Won(1, 3600 * kSecond), Won(1, 3 * kDay)}, {1, 2, 2}},
        {"from the future", {Won(1, -kDay)}, {1, 1, 1}},
        // The walk stops at the first record too old for every column.
        {"out of order", {Won(1, 40 * kDay), Won(1, 0)}, {0, 0, 0}},
        {"damaged time", {{1, 0, 1, 0, std::numeric_limits<std::int64_t>::min()}}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Records::ListStatisticMainPlayer list;
        list.statistics = c.list;
        const auto columns = StatisticColumns(list, kNow);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(columns[k].win, c.wins[k]) << c.name << ", column " << k;
        }
        // Folding what the boards cannot show changes no column and loses no match.
        Records::StatisticMainPlayer totals{3, 4, 5, 6, 0};
        // The totals start with counts of their own, so a fold that overwrote them instead of
        // adding would change the sums compared below.
        const Records::StatisticMainPlayer all = AllTimeStatistics(list, totals);
        FoldStatistics(list, totals, kNow);
        const auto folded = StatisticColumns(list, kNow);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(folded[k].win, c.wins[k]) << c.name << ", folded column " << k;
        }
        const Records::StatisticMainPlayer after = AllTimeStatistics(list, totals);
        EXPECT_EQ(after.win, all.win) << c.name;
        EXPECT_EQ(after.lose, all.lose) << c.name;
        EXPECT_EQ(after.chipWin, all.chipWin) << c.name;
        // Each entry in these cases is a single win, so the wins in the 30-day column are also the
        // number of entries the fold must leave.
        EXPECT_EQ(list.statistics.size(), static_cast<std::size_t>(c.wins[2])) << c.name;
    }
}

// The list keeps the last 30 days up to its cap, newest first; the totals
// take the rest and remember the newest time they took.
TEST(MatchRecordsTest, FoldingKeepsTheListBoundedWhateverTheClockDoes) {
    Records::ListStatisticMainPlayer list;
    Records::StatisticMainPlayer totals;
    EXPECT_FALSE(FoldStatistics(list, totals, kNow));
    const std::size_t cap = Records::ListStatisticMainPlayer::kMaxEntries;
    for (std::size_t i = 0; i < cap + 5; ++i) {  // a clock that stands still
        PrependStatistic(list, Won(2, 0));
    }
    // Pushed to the back because it is the oldest, which keeps the list newest first. It leaves by
    // age, while the five surplus entries leave by the cap.
    list.statistics.push_back(Won(7, 40 * kDay));
    ASSERT_TRUE(FoldStatistics(list, totals, kNow));
    EXPECT_EQ(list.statistics.size(), cap);
    // Five wins over the cap and the old one make 6, and their chips are 5 * 2 + 7 = 17.
    EXPECT_EQ(totals.win, 6);
    EXPECT_EQ(totals.chipWin, 5u * 2 + 7);
    EXPECT_EQ(totals.tickTime, kNow) << "the newest folded";
    EXPECT_FALSE(FoldStatistics(list, totals, kNow)) << "nothing more to fold";
    // A month later everything moves; the totals keep counting.
    ASSERT_TRUE(FoldStatistics(list, totals, kNow + 31 * kDay));
    // At 31 days past kNow the remaining entries are beyond the 30-day limit, so the whole list
    // moves into the totals.
    EXPECT_TRUE(list.statistics.empty());
    EXPECT_EQ(totals.win, static_cast<std::int32_t>(cap) + 6);
}

TEST(MatchRecordsTest, ColumnsSumEveryCount) {
    Records::ListStatisticMainPlayer list;
    list.statistics = {{1, 0, 1200, 0, kNow},
                       {0, 1, 0, 300, kNow - 2 * kDay},
                       {0, 0, 0, 0, kNow - 10 * kDay},
                       {1, 0, 50, 0, kNow - 20 * kDay}};
    // The result ten days old is a draw and adds nothing, so the last column has 1200 + 50 = 1250
    // chips won from two wins.
    const auto c = StatisticColumns(list, kNow);
    EXPECT_EQ(c[0].chipWin, 1200u);
    EXPECT_EQ(c[0].chipLose, 0u);
    EXPECT_EQ(c[1].chipLose, 300u);
    EXPECT_EQ(c[1].lose, 1);
    EXPECT_EQ(c[2].win, 2);
    EXPECT_EQ(c[2].chipWin, 1250u);
}

}  // namespace
}  // namespace NUX::TARVIO
