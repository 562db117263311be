// "Strong robots" at the table: turned on in the table's settings, it leaves
// the robots of the match already dealt as they are and arranges the next
// deal's with the strong robot; the history and the statistics say which
// robots each match was against.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/analysis/StrongRobot.h"
#include "game/logic/ZANGameLogic.h"
#include "game/table/BackgroundWork.h"
#include "tests/game/table/TableFixture.h"

namespace NUX::TARVIO::testing {
namespace {

const char* const kPlayer = kPlacedDeal.player;
const char* const kLeft = kPlacedDeal.left;
const char* const kTop = kPlacedDeal.top;
const char* const kRight = kPlacedDeal.right;

using Masks = std::array<std::uint64_t, 3>;

Masks MasksOf(const Stage& rows) {
    return {rows.back.Mask(), rows.middle.Mask(), rows.front.Mask()};
}

class StrongRobotsTest : public TableFixture {
  protected:
    // The same deal each time; the robots' rows once they are arranged.
    std::array<Masks, 3> PlayTheDeal() {
        SaveHands(kPlayer, kLeft, kTop, kRight, 100);
        LoadTable();
        UntilArranging();
        std::array<Masks, 3> rows{};
        for (int s = 1; s <= 3; ++s) {
            rows[static_cast<std::size_t>(s - 1)] =
                MasksOf(table_->stages[static_cast<std::size_t>(s)]);
        }
        return rows;
    }
    void Settle() {
        Confirm();
        UntilSettled();
    }
    // The strong robot's rows for robot seat s of the deal.
    Masks Strong(int seat) {
        std::vector<int> deal;
        for (const NUX::CORE::Card& c : table_->card) {
            deal.push_back(c.Index());
        }
        const std::uint64_t hand =
            table_->_CollectionOfPlayerAndCard[static_cast<std::size_t>(seat)].Mask();
        return MasksOf(Analysis::StrongRobotStage(hand, seat, DealSeed(deal)));
    }
    Masks Game(int seat) {
        return MasksOf(Stage(ZANGameLogic()._AIGetStageMax(
            table_->_CollectionOfPlayerAndCard[static_cast<std::size_t>(seat)])));
    }
};

TEST_F(StrongRobotsTest, TheSettingArrangesTheNextDealsRobotsAndTheRecordsSaySo) {
    ChooseTable(100);
    const std::array<Masks, 3> plain = PlayTheDeal();
    bool differs = false;
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(plain[static_cast<std::size_t>(s - 1)], Game(s)) << s;
        differs |= Strong(s) != Game(s);
    }
    ASSERT_TRUE(differs) << "a deal where the strong robot plays otherwise";
    EXPECT_FALSE(table_->StrongRobotsPlayed());

    // Turned on in the table's own settings: this match's robots stay as they are.
    ASSERT_TRUE(h().Click("SmenuButton"));
    h().AdvanceSeconds(0.4);
    ASSERT_TRUE(h().Click("SettingButton"));
    ASSERT_TRUE(h().Click("BoardIcon3"));
    ASSERT_TRUE(h().Click("SlideBoxStrongRobots"));
    EXPECT_TRUE(manager_->GetStrongRobots());
    ASSERT_TRUE(h().Click("SettingDialogClose"));
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(MasksOf(table_->stages[static_cast<std::size_t>(s)]),
                  plain[static_cast<std::size_t>(s - 1)])
            << s;
    }
    Settle();

    // The next deal (the same cards again): the strong robot's rows.
    const std::array<Masks, 3> strong = PlayTheDeal();
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(strong[static_cast<std::size_t>(s - 1)], Strong(s)) << s;
    }
    EXPECT_TRUE(table_->StrongRobotsPlayed());
    Settle();

    const auto history = ZANGamePlayRecords::ListHistory::FromJson(manager_->GetHisToryGame());
    ASSERT_EQ(history.histories.size(), 2u);
    EXPECT_EQ(history.histories[0].strongRobots, 1);  // newest first
    EXPECT_EQ(history.histories[1].strongRobots, 0);
    const auto statistics =
        ZANGamePlayRecords::ListStatisticMainPlayer::FromJson(manager_->GetStatisticMainPlayer());
    ASSERT_EQ(statistics.statistics.size(), 2u);
    EXPECT_EQ(statistics.statistics[0].strongRobots, 1);
    EXPECT_EQ(statistics.statistics[1].strongRobots, 0);
}

// A resumed match confirmed before the table was left is settled against the
// same strong robots' rows: they follow from the deal.
TEST_F(StrongRobotsTest, AResumedMatchMeetsTheSameStrongRows) {
    ChooseTable(100);
    manager_->SetStrongRobots(true);
    const std::array<Masks, 3> first = PlayTheDeal();
    ASSERT_TRUE(h().Click("GroupCardDoneButton"));
    ASSERT_TRUE(h().Click("GroupDoneButton"));
    h().PressBack();  // left mid-showdown: the match stays saved, confirmed
    h().Advance(2);
    LoadTable();
    ASSERT_TRUE(h().AdvanceUntil([this] { return table_->StrongRobotsPlayed(); }, 600));
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(MasksOf(table_->stages[static_cast<std::size_t>(s)]),
                  first[static_cast<std::size_t>(s - 1)])
            << s;
    }
    UntilSettled();
}

}  // namespace
}  // namespace NUX::TARVIO::testing
