// The showdown and the settlement as the player sees them: the penalty of a
// mis-set, sweeps, special hands, the results and the colours at the end.
#include <gtest/gtest.h>

#include "game/logic/ZANLogic.h"
#include "game/logic/ZANUtils.h"
#include "game/table/PointBreakdown.h"
#include "game/table/SceneServices.h"
#include "game/table/ShowdownTexts.h"
#include "game/table/TableLayout.h"
#include "game/ui/Widgets.h"
#include "tests/game/table/TableFixture.h"

namespace NUX::TARVIO::testing {
namespace {

const char* const kLeft = "Ks Kh Jd 10c 9h 7s 7d 6h 5c 4s 4d 3h 2c";
const char* const kTop = "Ac Qs Qh Jc 10s 10h 9d 8c 7h 6s 5h 4c 2d";
const char* const kRight = "Ad Kc Qd Js Jh 10d 9c 8s 7c 6d 5d 3s 2h";
// Back a pair of eights under a middle pair of Aces: mis-set.
const char* const kMisSet = "8h 8d 6c 5s 4h As Ah Kd Qc 9s 3d 3c 2s";
// Two pairs and nine odd cards, no straight (no five, no ten), no flush:
// its best rows are two pair, high card, high card.
const char* const kWeakRobot = "Ad 2s 2c 3s 3c 4d 6h 7s 8c 9d Jh Qs Kc";

// A deal of the fixed search seed with a sweep and a robot whose total is 0.
const std::vector<int> kZeroDeal = {47, 48, 5,  20, 45, 30, 16, 38, 36, 44, 35, 28, 33,
                                    39, 32, 42, 6,  17, 9,  43, 46, 51, 34, 41, 31, 26,
                                    11, 15, 24, 14, 8,  40, 2,  37, 27, 12, 21, 1,  10,
                                    50, 3,  25, 18, 29, 49, 13, 7,  23, 4,  22, 19, 0};

class ShowdownTest : public TableFixture {
  protected:
    // Plays the loaded table to the start of the showdown.
    void ToShowdown() {
        UntilArranging();
        Confirm();
        h().Advance(1);
    }
    std::string Text(const std::string& name) { return h().TextOf(name); }
    std::int32_t Points(int seat) {
        return ShowdownTexts::ReadPointText(Text("TotalPoint" + std::to_string(seat)));
    }
    bool Grey(int slot) { return table_->cardShow[static_cast<std::size_t>(slot)]->color.r < 0.5f; }
};

// "Done" on mis-set rows asks first: "Fix rows" (or the back key, or the close
// button) goes back to the panel, rows set right go to the showdown unasked.
TEST_F(ShowdownTest, AMisSetIsAskedAboutBeforeItCosts) {
    ChooseTable(100);
    SaveHands(kMisSet, kLeft, kTop, kRight, 100);
    LoadTable();
    UntilArranging();
    const auto done = [this] {
        ASSERT_TRUE(h().Click("GroupCardDoneButton"));
        ASSERT_TRUE(h().Click("GroupDoneButton"));
    };
    for (const char* answer : {"MisSetFixRows", "back", "MisSetDialogClose"}) {
        SCOPED_TRACE(answer);
        done();
        ASSERT_TRUE(IsShown("MisSetDialog"));
        EXPECT_EQ(h().TextOf("MisSetMessage"),
                  "Your rows are mis-set: you will pay 6 points to each robot.");
        h().AdvanceSeconds(1);
        EXPECT_FALSE(IsShown("SetOfTotalPoint0")) << "no showdown yet";
        if (std::string(answer) == "back") {
            h().PressBack();
        } else {
            ASSERT_TRUE(h().Click(answer));
        }
        EXPECT_FALSE(IsShown("MisSetDialog"));
        EXPECT_TRUE(IsShown("GroupCardPanel"));
        EXPECT_EQ(app().activeScene(), "GamePlay");
    }
    Shot("misset_prompt_answered");
    // Pair of Aces behind, pair of eights in the middle: set right.
    ASSERT_TRUE(h().Click("SwapMidBotButton"));
    EXPECT_FALSE(table_->_MainPlayerBusted);
    done();
    EXPECT_FALSE(IsShown("MisSetDialog"));
    h().AdvanceSeconds(0.6);
    EXPECT_TRUE(IsShown("SetOfTotalPoint0"));
    EXPECT_EQ(table_->showdown().role[0], ShowdownRole::Plain);
}

TEST_F(ShowdownTest, AMisSetPlayerPaysSixToEachRobotBeforeTheirOwnRows) {
    ChooseTable(100);
    SaveHands(kMisSet, kLeft, kTop, kRight, 100);
    LoadTable();
    ToShowdown();
    const ShowdownResult& r = table_->showdown();
    EXPECT_EQ(r.role[0], ShowdownRole::Busted);
    EXPECT_EQ(r.shown, (SeatPoints{-18, 6, 6, 6}));
    // After 0.5 s the penalty shows, then the front rows of the robots add to it.
    h().AdvanceSeconds(0.5);
    EXPECT_TRUE(IsShown("RankBack0"));
    EXPECT_EQ(table_->_RankBack[0]->sprite(), "rank_21");
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(Points(s), r.rows[0].points[static_cast<std::size_t>(s)]) << s;
    }
    EXPECT_EQ(Points(0), -18);
    // The player's rows are never raised.
    EXPECT_EQ(table_->cardShow[10]->order, layout::TableSlotOrder(10));
    EXPECT_TRUE(Grey(10));
    UntilSettled();
    EXPECT_EQ(Points(0), -18);
    EXPECT_EQ(r.total[0], -18);
    for (int k = 0; k < r.sweepCount; ++k) {
        EXPECT_NE(r.sweeps[static_cast<std::size_t>(k)].winner, 0);
        EXPECT_NE(r.sweeps[static_cast<std::size_t>(k)].loser, 0);
    }
    EXPECT_TRUE(IsShown("MainPlayerCalPoint")) << "its mis-set line";
    EXPECT_FALSE(IsShown("MainPlayerPoint0")) << "no rows compared";
    Shot("misset_settled");
}

struct SweepCase {
    const char* name;
    const char* player;
    std::int32_t fromRobot;  // rows plus sweep, taken from robot 1
};

class SweepTest : public ShowdownTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(SweepTest, ASweepDoublesThePointsBetweenTheTwoSeats) {
    ChooseTable(100);
    SaveTwoHands(GetParam().player, kWeakRobot, 100);
    LoadTable();
    ToShowdown();
    const ShowdownResult& r = table_->showdown();
    ASSERT_EQ(r.role[0], ShowdownRole::Plain);
    EXPECT_EQ(r.win3[0][1], 3);
    EXPECT_EQ(r.between[0][1], GetParam().fromRobot);
    // Rows front, middle, back, then the sweep: the labels say who swept whom.
    h().AdvanceSeconds(5.5);
    EXPECT_FALSE(IsShown("BreakdownLine5")) << "the sweeps line comes with the sweep";
    h().AdvanceSeconds(0.5);
    EXPECT_TRUE(table_->_ContainWin3Stage());
    EXPECT_EQ(table_->_RankBack[0]->sprite(), "rank_22");
    EXPECT_EQ(table_->_RankBack[1]->sprite(), "rank_23");
    EXPECT_TRUE(IsShown("BreakdownLine5"));
    // Large enough to read, for the whole wait of the sweeps.
    EXPECT_GT(table_->_RankBack[0]->size.y, ui::Px(50));
    h().AdvanceSeconds(1.3);
    EXPECT_TRUE(IsShown("RankBack1"));
    Shot(std::string("sweep_") + GetParam().name);
    std::array<std::int64_t, 4> before{};
    for (int s = 0; s < 4; ++s) {
        before[static_cast<std::size_t>(s)] = ZANChipManager::_GetChipPlayer(s);
    }
    UntilSettled();
    // Robot 1 pays the player the rows and the sweep; everyone's chips move
    // by the stake times their points, as shown beside them.
    EXPECT_EQ(r.between[1][0], -GetParam().fromRobot);
    for (int s = 0; s < 4; ++s) {
        const auto i = static_cast<std::size_t>(s);
        EXPECT_EQ(Points(s), r.total[i]) << s;
        const std::int64_t after = SettledBalance(before[i], 100 * std::int64_t{r.total[i]});
        EXPECT_EQ(ZANChipManager::_GetChipPlayer(s), after) << s;
        const std::string shown =
            after == 0 && r.total[i] < 0 ? "0" : ShowdownTexts::ChipResultText(after - before[i]);
        EXPECT_EQ(h().TextOf("WinLoseText" + std::to_string(s)), shown) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SweepTest,
    ::testing::Values(
        // Trips, a pair of Aces, a pair of Kings: 1 + 1 + 1, and 3 for the sweep.
        SweepCase{"Plain", "10s 10c 10d 4s 6s As Ah 8d 9c 7d Ks Kh 5c", 6},
        // Full house, full house, three of a kind: 1 + 2 + 3, and 6 more: 1 200 chips at 100.
        SweepCase{"FullHouses", "10s 10c 10d 5h 5c 9s 9c 9h 4h 4c 6s 6c 6d", 12}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The breakdown beside the player's rows lists what the total is made of,
// and its lines add up to the total the player's display shows.
struct BreakdownCase {
    const char* name;
    const char* player;
    const char* robot;
    std::vector<std::string> captions;
};

void PrintTo(const BreakdownCase& c, std::ostream* os) {
    *os << c.name;
}

class BreakdownTest : public ShowdownTest, public ::testing::WithParamInterface<BreakdownCase> {};

TEST_P(BreakdownTest, ItsLinesAddUpToThePlayersTotal) {
    const BreakdownCase& c = GetParam();
    ChooseTable(100);
    SaveTwoHands(c.player, c.robot, 100);
    LoadTable();
    ToShowdown();
    UntilSettled();
    std::vector<std::string> captions;
    std::int32_t sum = 0;
    for (int k = 0; k < kBreakdownLines; ++k) {
        const engine::GameObject* line = table_->breakdownLine[static_cast<std::size_t>(k)];
        if (!line->activeInHierarchy()) {
            continue;
        }
        captions.push_back(BreakdownCaption(static_cast<BreakdownLine>(k)));
        const engine::Text* value = table_->breakdownValue[static_cast<std::size_t>(k)];
        const std::int32_t points = std::stoi(value->text);
        sum += points;
        EXPECT_FLOAT_EQ(value->color.g, points > 0   ? ui::kGold.g
                                        : points < 0 ? ui::kRed.g
                                                     : ui::kWhite.g)
            << value->text;
    }
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(sum, Points(0));
    EXPECT_EQ(sum, table_->showdown().total[0]);
    Shot(std::string("breakdown_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BreakdownTest,
    ::testing::Values(BreakdownCase{"Sweep",
                                    "10s 10c 10d 4s 6s As Ah 8d 9c 7d Ks Kh 5c",
                                    kWeakRobot,
                                    {"Front", "Middle", "Back", "Sweeps"}},
                      BreakdownCase{"MisSet", kMisSet, kLeft, {"Mis-set"}},
                      BreakdownCase{"SpecialRobot",
                                    "As Ah Kd Qc 9s 8h 8d 6c 5s 4h 3d 3c 2s",
                                    "3s 4s 5h 6h 7h 8s 9h 10h Jh Qh Kh Ad 2h",
                                    {"Special", "Front", "Middle", "Back", "Sweeps"}},
                      BreakdownCase{"SpecialPlayer",
                                    "3d 4s 5c 6c 7d 8s 9h 10d Jc Qh Ks Ah 2h",
                                    kWeakRobot,
                                    {"Special"}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(ShowdownTest, TheShowdownTakesItsTimeStepByStep) {
    ChooseTable(100);
    SaveTwoHands("10s 10c 10d 5h 5c 9s 9c 9h 4h 4c 6s 6c 6d", kWeakRobot, 100);
    LoadTable();
    UntilArranging();
    Confirm();
    const double start = app().time();
    ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("RankFront1"); }, 120));
    EXPECT_NEAR(app().time() - start, 0.5, 1.0 / 60 + 1e-6);
    ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("RankMiddle1"); }, 300));
    EXPECT_NEAR(app().time() - start, 2.5, 1.0 / 60 + 1e-6);
    ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("RankBack1"); }, 300));
    EXPECT_NEAR(app().time() - start, 4.5, 1.0 / 60 + 1e-6);
    // With a sweep: 6 s of rows, 1.5 s of sweeps, 0.3 + 0.1 s of settlement.
    UntilSettled();
    EXPECT_NEAR(app().time() - start, 7.9, 2.0 / 60 + 1e-6);
}

// Every step of the showdown and the settlement on its frame, counted from
// the scoring at 60 frames a second: 0.5 s before the rows, 6 s of rows, the
// sweeps' second (when any) and their half second, then 0.3 s, the frame the
// review's wait takes, and 0.1 s.
struct StepFramesCase {
    const char* name;
    const char* player;
    const char* robot;
    bool sweeps;
};

class StepFrames : public ShowdownTest, public ::testing::WithParamInterface<StepFramesCase> {
  protected:
    void TearDown() override {
        ZANGamePlay::stepHookForTest = nullptr;
        ShowdownTest::TearDown();
    }
};

TEST_P(StepFrames, EachStepComesOnItsFrame) {
    ChooseTable(100);
    SaveTwoHands(GetParam().player, GetParam().robot, 100);
    LoadTable();
    UntilArranging();
    std::vector<std::pair<std::string, long long>> steps;
    ZANGamePlay::stepHookForTest = [&](std::string_view step) {
        steps.emplace_back(step, app().frameCount());
    };
    Confirm();
    UntilSettled();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(table_->showdown().sweepCount > 0, GetParam().sweeps);
    const long long scored = steps.front().second;
    const long long results = GetParam().sweeps ? 450 : 390;
    const std::vector<std::pair<std::string, long long>> expected = {
        {"score", 0},
        {"reveal", 30},
        {"sweep", 360},
        {"sweep", 360},
        {"sweep", 360},
        {"sweep", 360},
        {"results", results},
        {"balances", results + 19},
        {"history", results + 19},
        {"statistics", results + 19},
        {"robot statistics", results + 19},
        {"store", results + 19},
        {"end", results + 25},
    };
    for (auto& [name, frame] : steps) {
        frame -= scored;
    }
    EXPECT_EQ(steps, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StepFrames,
    ::testing::Values(StepFramesCase{"Sweep", "10s 10c 10d 5h 5c 9s 9c 9h 4h 4c 6s 6c 6d",
                                     kWeakRobot, true},
                      StepFramesCase{"NoSweep", kMisSet, kLeft, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(ShowdownTest, ARobotWithASpecialHandIsNotSearchedAndShowsItsRowsSorted) {
    ChooseTable(100);
    const char* const dragon = "3s 4s 5h 6h 7h 8s 9h 10h Jh Qh Kh Ad 2h";
    SaveTwoHands("As Ah Kd Qc 9s 8h 8d 6c 5s 4h 3d 3c 2s", dragon, 100);
    LoadTable();
    UntilArranging();
    const Stage plain(Collection(testcards::Mask(dragon)));
    EXPECT_EQ(table_->stages[1].back.Mask(), plain.back.Mask());
    EXPECT_EQ(table_->stages[1].front.Mask(), plain.front.Mask());
    Confirm();
    h().AdvanceSeconds(0.6);
    const ShowdownResult& r = table_->showdown();
    EXPECT_EQ(r.role[1], ShowdownRole::Special);
    EXPECT_EQ(r.afterSpecial[0], -36);
    EXPECT_EQ(r.afterSpecial[1], 3 * 36);
    // Its thirteen cards lie face up in full colour, its special label on show.
    for (int k = 13; k < 26; ++k) {
        EXPECT_GE(table_->SlotCard(k), 0) << k;
        EXPECT_FALSE(Grey(k)) << k;
    }
    EXPECT_TRUE(IsShown("RankBack1"));
    EXPECT_EQ(table_->_RankBack[1]->sprite(), "rank_19");
    EXPECT_FALSE(IsShown("RankFront1"));
}

TEST_F(ShowdownTest, OfTwoDragonsTheOneWithTheHigherScoreTakesThePoints) {
    ChooseTable(100);
    const char* const mine = "3s 4c 5d 6h 7s 8c 9d 10h Js Qc Kd Ah 2s";
    const char* const theirs = "3c 4d 5h 6s 7c 8d 9h 10s Jc Qd Kh As 2c";
    SaveTwoHands(mine, theirs, 100);
    LoadTable();
    ToShowdown();
    const auto score = [](const char* hand) {
        return ZANUtils::CalcalationScoreFullCard(Collection(testcards::Mask(hand)),
                                                  ZANFullCardType::Dragon);
    };
    const std::int32_t expected = score(mine) > score(theirs) ? 36 : -36;
    EXPECT_EQ(table_->showdown().between[0][1], expected);
}

TEST_F(ShowdownTest, ZeroTotalsALoserAtZeroAndTheWinnersFullChips) {
    ChooseTable(100);
    SaveDeal(kZeroDeal, 100);
    ZANChipManager::_SetChipPlayer(1, 500);  // resumed: nobody is replaced
    std::array<std::int64_t, 4> before{};
    for (int s = 0; s < 4; ++s) {
        before[static_cast<std::size_t>(s)] = ZANChipManager::_GetChipPlayer(s);
    }
    LoadTable();
    ToShowdown();
    UntilSettled();
    const ShowdownResult& r = table_->showdown();
    for (int s = 0; s < 4; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const std::string name = std::to_string(s);
        EXPECT_EQ(r.chips[i], r.total[i] * 100);
        // What the balance really moved: a loser who cannot pay shows what it had.
        const std::int64_t paid = std::max(r.chips[i], -before[i]);
        EXPECT_EQ(Text("WinLoseText" + name), ShowdownTexts::ChipResultText(paid)) << s;
        EXPECT_EQ(table_->playerWin[i]->sprite(), r.chips[i] < 0 ? "lose" : "win") << s;
        EXPECT_FLOAT_EQ(table_->winLoseText[i]->color.g, r.chips[i] < 0 ? ui::kRed.g : ui::kGold.g);
        const std::int64_t expected = std::max<std::int64_t>(0, before[i] + r.chips[i]);
        EXPECT_EQ(ZANChipManager::_GetChipPlayer(s), expected) << s;
    }
    ASSERT_EQ(r.total[3], 0);
    EXPECT_EQ(Text("WinLoseText3"), "+0");
    EXPECT_EQ(table_->playerWin[3]->sprite(), "win");
    // Robot 1 loses more than it has: it ends at 0, shows "0", and its result
    // is the 500 it had, the points unchanged.
    ASSERT_LT(before[1] + r.chips[1], 0);
    EXPECT_EQ(Text("ChipPlayerHave1"), "0");
    EXPECT_EQ(Text("WinLoseText1"), "-500");
    EXPECT_EQ(Points(1), r.total[1]);
    Shot("settlement");
}

TEST_F(ShowdownTest, AtTheEndARowThatBeatOneSeatIsGreyAndOneThatBeatTwoIsNot) {
    ChooseTable(100);
    SaveDeal(kZeroDeal, 100);
    LoadTable();
    ToShowdown();
    UntilSettled();
    const ShowdownResult& r = table_->showdown();
    constexpr int kFirst[3] = {0, 5, 10};
    bool sawOne = false, sawTwo = false;
    for (int s = 0; s < 4; ++s) {
        for (int row = 0; row < 3; ++row) {
            int beaten = 0;
            for (int j = 0; j < 4; ++j) {
                beaten +=
                    j == s ? 0
                           : r.winStage[static_cast<std::size_t>(row)][static_cast<std::size_t>(s)]
                                       [static_cast<std::size_t>(j)];
            }
            sawOne |= beaten == 1;
            sawTwo |= beaten >= 2;
            EXPECT_EQ(Grey(13 * s + kFirst[row]), beaten <= 1) << s << " " << row;
        }
    }
    EXPECT_TRUE(sawOne);
    EXPECT_TRUE(sawTwo);
}

TEST_F(ShowdownTest, ANewCardBackTurnsTheFaceDownRobotCardsAtOnce) {
    ChooseTable(100);
    SaveHands(kMisSet, kLeft, kTop, kRight, 100);
    LoadTable();
    ToShowdown();
    h().AdvanceSeconds(0.6);  // the front rows are face up, the rest face down
    table_->_SettingDialog();
    table_->_SubTabSetting(1);
    h().Advance(1);
    ASSERT_TRUE(h().Click("CardBack2"));
    EXPECT_EQ(manager_->_GetIndexCardBack(), 2);
    EXPECT_EQ(table_->cardShow[13]->sprite(), "cardback_2");  // robot 1's back row
    EXPECT_EQ(table_->cardShow[23]->sprite(),
              table_->list[static_cast<std::size_t>(table_->SlotCard(23))]);
}

// The dialogs stop the clock, and the showdown with it.
class DialogPause : public ShowdownTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DialogPause, StopsTheShowdownUntilItCloses) {
    ChooseTable(100);
    SaveHands(kMisSet, kLeft, kTop, kRight, 100);
    LoadTable();
    ToShowdown();
    const std::string which = GetParam();
    if (which == "settings") {
        ASSERT_TRUE(h().Click("SmenuButton"));
        h().AdvanceSeconds(0.3);
        ASSERT_TRUE(h().Click("SettingButton"));
    } else if (which == "statistics") {
        table_->_ShowStatisticDialog();
    } else {
        table_->_HelpButton();
    }
    h().Advance(1);
    EXPECT_EQ(app().timeScale(), 0);
    const double frozen = app().time();
    h().AdvanceSeconds(5);
    EXPECT_EQ(app().time(), frozen);
    EXPECT_FALSE(IsShown("RankFront1"));  // still waiting for the front rows
    Shot("dialog_" + which);
    h().PressBack();
    h().Advance(1);
    EXPECT_EQ(app().timeScale(), 1);
    ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("RankFront1"); }, 120));
}

INSTANTIATE_TEST_SUITE_P(Table, DialogPause, ::testing::Values("settings", "statistics", "help"));

}  // namespace
}  // namespace NUX::TARVIO::testing

namespace NUX::TARVIO::testing {
namespace {

TEST_F(ShowdownTest, ASpecialPlayerIsNeitherRaisedNorComparedAndStaysInFullColour) {
    ChooseTable(100);
    SaveTwoHands("3d 4s 5c 6c 7d 8s 9h 10d Jc Qh Ks Ah 2h", kWeakRobot, 100);  // a dragon
    LoadTable();
    ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("GroupDoneButton"); }, 120));
    // "Done" at once, before the robots have sat down to their rows: the
    // showdown waits for them rather than comparing their dealt order.
    const double shown = app().time();
    ASSERT_TRUE(h().Click("GroupDoneButton"));
    ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("RankFront1"); }, 120));
    // The last robot sits down 0.3 s after the split; the rows come 0.5 s later.
    EXPECT_GE(app().time() - shown, 0.8 - 1e-6);
    const Stage robot = GameLogic()._AIGetStageMax(Collection(testcards::Mask(kWeakRobot)));
    EXPECT_EQ(table_->stages[1].back.Mask(), robot.back.Mask());
    EXPECT_EQ(table_->stages[1].middle.Mask(), robot.middle.Mask());
    const ShowdownResult& r = table_->showdown();
    EXPECT_EQ(r.role[0], ShowdownRole::Special);
    EXPECT_EQ(r.between[0][1], 36);
    for (int slot = 0; slot < 13; ++slot) {
        EXPECT_FALSE(Grey(slot)) << slot;
        EXPECT_EQ(table_->cardShow[static_cast<std::size_t>(slot)]->order,
                  layout::TableSlotOrder(slot))
            << slot;
    }
    EXPECT_TRUE(IsShown("RankBack0"));
    EXPECT_FALSE(IsShown("RankFront0"));
    EXPECT_TRUE(IsShown("MainPlayerCalPoint")) << "its special hand's line";
    EXPECT_FALSE(IsShown("MainPlayerPoint0"));
    UntilSettled();
    EXPECT_EQ(r.win3[0][1], 0);
}

// The back-row label of a special hand or of a mis-set stays up through all
// three rows, the back row's included, and goes down with the back rows.
struct HeldLabelCase {
    const char* name;
    const char* player;
    const char* robot;
    int seat;
    const char* label;
};

class HeldLabelTest : public ShowdownTest, public ::testing::WithParamInterface<HeldLabelCase> {};

TEST_P(HeldLabelTest, StaysUpUntilTheBackRowsGoDown) {
    const HeldLabelCase& c = GetParam();
    ChooseTable(100);
    SaveTwoHands(c.player, c.robot, 100);
    LoadTable();
    UntilArranging();
    Confirm();
    const double start = app().time();
    const std::string name = "RankBack" + std::to_string(c.seat);
    // Into each row's second: front, middle, back.
    for (const double at : {0.6, 2.6, 4.6}) {
        ASSERT_TRUE(h().AdvanceUntil([&] { return app().time() - start >= at; }, 600));
        EXPECT_TRUE(IsShown(name)) << at;
        EXPECT_EQ(table_->_RankBack[static_cast<std::size_t>(c.seat)]->sprite(), c.label) << at;
    }
    ASSERT_TRUE(h().AdvanceUntil([&] { return app().time() - start >= 5.6; }, 600));
    EXPECT_FALSE(IsShown(name));
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeldLabelTest,
    ::testing::Values(HeldLabelCase{"MisSet", kMisSet, kLeft, 0, "rank_21"},
                      HeldLabelCase{"SpecialPlayer", "3d 4s 5c 6c 7d 8s 9h 10d Jc Qh Ks Ah 2h",
                                    kWeakRobot, 0, "rank_19"},
                      HeldLabelCase{"SpecialRobot", "As Ah Kd Qc 9s 8h 8d 6c 5s 4h 3d 3c 2s",
                                    "3s 4s 5h 6h 7h 8s 9h 10h Jh Qh Kh Ad 2h", 1, "rank_19"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(ShowdownTest, ThreeFlushesTakeSixFromEachPlainRobot) {
    ChooseTable(100);
    SaveTwoHands("2h 5h 7h 9h Ah 4s 6s 8s 10s Ks 4c 9c Qc", kWeakRobot, 100);
    LoadTable();
    ToShowdown();
    const ShowdownResult& r = table_->showdown();
    EXPECT_EQ(r.role[0], ShowdownRole::Special);
    for (int s = 1; s <= 3; ++s) {
        if (r.role[static_cast<std::size_t>(s)] == ShowdownRole::Plain) {
            EXPECT_EQ(r.between[0][static_cast<std::size_t>(s)], 6) << s;
        }
    }
}

TEST_F(ShowdownTest, TheFaceStyleChangesEveryFaceUpCardAndKeepsTheBacks) {
    ChooseTable(100);
    SaveHands(kMisSet, kLeft, kTop, kRight, 100);
    LoadTable();
    ToShowdown();
    h().AdvanceSeconds(0.6);
    const struct {
        int style;
        const char* prefix;
    } styles[] = {{2, "fourcolour_"}, {0, "classic_"}, {1, "big_"}, {2, "fourcolour_"}};
    for (const auto& s : styles) {
        table_->_SubCardIcon(s.style);
        EXPECT_EQ(manager_->_GetIndexCardIcon(), s.style);
        EXPECT_EQ(table_->cardShow[0]->sprite().rfind(s.prefix, 0), 0u)
            << table_->cardShow[0]->sprite();
        EXPECT_EQ(table_->cardShow[23]->sprite().rfind(s.prefix, 0), 0u);  // a robot's front row
        EXPECT_EQ(table_->cardShow[13]->sprite().rfind("cardback_", 0), 0u);
        EXPECT_EQ(table_->cardInPanel[0]->sprite().rfind(s.prefix, 0), 0u);
    }
}

}  // namespace
}  // namespace NUX::TARVIO::testing
