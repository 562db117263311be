// A whole session as a player has it: the game starts, the menu opens with
// the daily gift, the gift is claimed, a table is chosen, matches are played
// with the mouse until the chips run out, and the table sends the player back
// to the menu.

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Panel.h"
#include "game/table/ShowdownTexts.h"
#include "game/table/ZANGamePlay.h"
#include "game/ui/Widgets.h"
#include "tests/game/menu/MenuFixture.h"
#include "tests/game/menu/MenuRecords.h"

namespace NUX::TARVIO::testing {
namespace {

class MenuSessionTest : public MenuFixture {
  protected:
    ZANGamePlay& table() { return *ZANGamePlay::instance.get(); }
    engine::Vec2 CardAt(int position) {
        const engine::Vec3 p = h().Find("PanelCard" + std::to_string(position))->WorldPosition();
        return {p.x, p.y};
    }
    // Closes what came up over the screen: an interstitial (every second
    // continue), the top-up notice (a menu reached with no chips), in
    // whatever order they opened.
    void CloseWhatCameUp() {
        for (int i = 0; i < 4 && app().TopPanel() != nullptr; ++i) {
            const std::string top = app().TopPanel()->gameObject().name();
            if (top == "AdOverlay") {
                Press("AdCloseButton");
            } else if (top == "_StartUpAgainImage") {
                Press("StartUpAgainOkButton");
            } else {
                return;
            }
        }
    }

    // Plays the match on the table from the deal to the settlement.
    void PlayMatch(bool misSet) {
        ASSERT_TRUE(h().AdvanceUntil([this] { return h().IsVisible("GroupCardPanel"); }, 900))
            << "the panel did not open";
        h().AdvanceSeconds(0.5);
        // The first quick choice lays the rows out in order; a drag inside the
        // back row keeps them in order.
        Press("FastChooseButton0");
        ASSERT_TRUE(h().Drag("PanelCard0", CardAt(1), 8));
        EXPECT_FALSE(table()._MainPlayerBusted);
        if (misSet) {
            // The middle row now beats the back row (unless the two tie): the
            // marks go red and the player pays every robot.
            Press("SwapMidBotButton");
        }
        Press("GroupCardDoneButton");
        Press("GroupDoneButton");
        // A mis-set is asked about first; the player plays it anyway.
        EXPECT_EQ(h().IsVisible("MisSetDialog"), table()._MainPlayerBusted);
        if (h().IsVisible("MisSetDialog")) {
            Press("MisSetPlayAnyway");
        }
        ASSERT_TRUE(h().AdvanceUntil([this] { return h().IsVisible("ContinueButton"); }, 1800))
            << "the match did not settle";
    }
};

TEST_F(MenuSessionTest, FromTheFirstStartToTheMenuAgainWhenTheChipsRunOut) {
    Launch();
    ASSERT_TRUE(h().IsVisible("DailyRewardPanel"));
    Press("ReceiveDailyReward");
    EXPECT_EQ(Balance(), 1500);
    Press("DailyRewardPanelClose");

    // Quick choices on, from the side menu.
    Press("SmenuButton");
    h().AdvanceSeconds(0.4);
    Press("SideHint");
    Press("SmenuButton");

    Press("MenuPlayButton");
    Press("ChipButton01");  // stake 100: a balance of 500 sits
    Press("PlayButton");
    ASSERT_TRUE(h().AdvanceUntil([this] { return app().activeScene() == "GamePlay"; }, 10));
    EXPECT_EQ(gm()._GetMoneyBetting(), 100);

    // The first match in order; then every match mis-set (six points to each
    // robot) until the table is out of reach.
    int matches = 0, wins = 0, losses = 0, draws = 0;
    bool over = false;
    while (!over && matches < 8) {
        const std::int64_t before = Balance();
        PlayMatch(matches > 0);
        ++matches;
        // The chips move by the stake times the points the table shows,
        // down to 0 at most; the history's newest entry holds the balance.
        const std::int32_t points = ShowdownTexts::ReadPointText(h().TextOf("TotalPoint0"));
        const std::int64_t after = Balance();
        EXPECT_EQ(after, std::max<std::int64_t>(0, before + 100 * points)) << "match " << matches;
        const auto history = Records::ListHistory::FromJson(gm().GetHisToryGame());
        ASSERT_EQ(history.histories.size(), static_cast<std::size_t>(matches));
        EXPECT_EQ(history.histories.front().moneyPlayer[0], after) << "match " << matches;
        wins += points > 0 ? 1 : 0;
        losses += points < 0 ? 1 : 0;
        draws += points == 0 ? 1 : 0;
        over = Balance() < 500;
        EXPECT_EQ(ui::CaptionOf(*table().ContinueButton)->text, over ? "Game Over" : "Continue");
        Press("ContinueButton");
        h().Advance(2);
        CloseWhatCameUp();
    }
    ASSERT_TRUE(over) << "still " << Balance() << " chips after " << matches << " matches";
    ASSERT_TRUE(h().AdvanceUntil([this] { return app().activeScene() == "Menu"; }, 30));
    h().Advance(2);
    EXPECT_FALSE(h().IsVisible("DailyRewardPanel"));  // only on the first menu
    if (h().IsVisible("_StartUpAgainImage")) {        // ran out entirely: topped up
        EXPECT_EQ(Balance() % 100, 0);
        Press("StartUpAgainOkButton");
    }

    // The matches are in the history and the statistics.
    Press("HistoryButton");
    EXPECT_EQ(h().TextOf("PageInHistory"), "1 / " + std::to_string(matches));
    EXPECT_EQ(menu()._NameInHistory[1]->text, gm().GetNameBotInList(gm()._GetNameBot_1()));
    Shot("session_history");
    Press("_HistoryBoardClose");
    Press("StatisticButton");
    const ui::StatisticsBoardWidgets& b = menu().statistics;
    EXPECT_EQ(b._WinInStatistic[0]->text, std::to_string(wins));
    EXPECT_EQ(b._LoseInStatistic[0]->text, std::to_string(losses));
    EXPECT_GE(losses, matches - 1);  // every mis-set match lost
    // Every match played counts, but one that moved no chips.
    EXPECT_EQ(b._TotalMathchInStatistic[0]->text, std::to_string(matches - draws));
    Shot("session_statistics");
}

}  // namespace
}  // namespace NUX::TARVIO::testing
