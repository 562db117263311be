// The arrangement panel as the player uses it: drags from card to card, the
// swap button, quick choices, and what the panel says after each change.
#include <gtest/gtest.h>

#include <cmath>

#include "game/logic/ZANGameLogic.h"
#include "game/table/TableLayout.h"
#include "game/table/ZANGroupCard.h"
#include "tests/game/table/TableFixture.h"

namespace NUX::TARVIO::testing {
namespace {

// Deal order is the panel's first order: back 0-4, middle 5-9, front 10-12.
// Pair of Aces, pair of eights, pair of threes: correctly placed.
const char* const kPlayer = kPlacedDeal.player;
const char* const kLeft = kPlacedDeal.left;
const char* const kTop = kPlacedDeal.top;
const char* const kRight = kPlacedDeal.right;

class PanelTest : public TableFixture {
  protected:
    void Open(const std::string& player, bool hint = false) {
        ChooseTable(100);
        manager_->SetHint(hint);
        if (player == kPlayer) {
            SaveHands(player, kLeft, kTop, kRight, 100);
        } else {
            SavePlayerHand(player, 100);
        }
        LoadTable();
        UntilArranging();
    }
    int At(int position) { return table_->_DicIndexCardIndex[position]; }
    std::string Row(int first, int count) {
        std::vector<int> cards;
        for (int p = first; p < first + count; ++p) {
            cards.push_back(At(p));
        }
        return testcards::DescribeList(cards);
    }
    std::string Marks() {
        std::string out;
        for (engine::Image* mark :
             {table_->backConfirmImage, table_->middleConfirmImage, table_->frontConfirmImage}) {
            out += mark->sprite() == "confirm_right" ? 'R' : 'W';
        }
        return out;
    }
    std::string Kinds() {
        return table_->BackRankImage->sprite() + " " + table_->MiddleRankImage->sprite() + " " +
               table_->FrontRankImage->sprite();
    }
    // Drags the card at `from`, picked up `grab` away from its centre, and lets it go at `at`.
    void DragFrom(int from, engine::Vec2 grab, engine::Vec2 at) {
        const engine::Vec2 home = PanelCardAt(from);
        h().DragAt({home.x + grab.x, home.y + grab.y}, at, 4);
    }
    engine::Vec2 Between(int a, int b) {
        const engine::Vec2 pa = PanelCardAt(a), pb = PanelCardAt(b);
        return {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2};
    }
};

TEST_F(PanelTest, OpensInDealOrderWithKindsAndMarks) {
    Open(kPlayer);
    EXPECT_EQ(Row(0, 5), "As Ah Kd Qc 9s");
    EXPECT_EQ(Row(5, 5), "8h 8d 6c 5s 4h");
    EXPECT_EQ(Row(10, 3), "3d 3c 2s");
    EXPECT_EQ(Kinds(), "rank_01 rank_01 rank_01");
    EXPECT_EQ(Marks(), "RRR");
    EXPECT_FALSE(table_->_MainPlayerBusted);
    // Quick choices only with the hint setting on.
    EXPECT_FALSE(IsShown("FastChoosePopup"));
    Shot("panel");
}

TEST_F(PanelTest, AnOpenPanelLeftAloneDrawsNothingAndLetsTheLoopSleep) {
    Open(kPlayer);
    h().Advance(30);
    engine::App& app = h().app();
    const long long before = app.framesPresented();
    int sleepable = 0;
    for (int i = 0; i < 120; ++i) {
        h().Advance(1);
        sleepable += app.IdleSeconds() > 0;
    }
    EXPECT_EQ(app.framesPresented(), before);
    EXPECT_EQ(sleepable, 120);
    // A drag is drawn frame by frame.
    const engine::Vec3 home = table_->cardInPanel[10]->gameObject().WorldPosition();
    h().PressAt({home.x, home.y});
    for (int i = 1; i <= 10; ++i) {
        h().MoveTo({home.x + 0.2f * static_cast<float>(i), home.y});
        EXPECT_EQ(app.IdleSeconds(), 0);
    }
    EXPECT_GE(app.framesPresented(), before + 9);
    h().ReleaseAt({home.x, home.y});
}

TEST_F(PanelTest, ADropNearTwoCardsSwapsWithTheHigherPosition) {
    Open(kPlayer);
    const int first = At(0), third = At(2);
    const std::size_t sounds = rt_->audio().effects.size();
    DragPanelCard(0, Between(1, 2));
    EXPECT_EQ(At(0), third);
    EXPECT_EQ(At(2), first);
    EXPECT_EQ(rt_->audio().effects.size(), sounds + 1);  // the drop, once
    // Every card is home again.
    for (int p = 0; p < 13; ++p) {
        const engine::Vec3 home = table_->_Positions[static_cast<std::size_t>(p)];
        EXPECT_FLOAT_EQ(PanelCardAt(p).x, home.x) << p;
        EXPECT_FLOAT_EQ(PanelCardAt(p).y, home.y) << p;
    }
}

TEST_F(PanelTest, ADropOnNoCardOrAPressWithoutADragChangesNothing) {
    Open(kPlayer);
    const std::string before = Row(0, 13);
    const std::size_t sounds = rt_->audio().effects.size();
    DragPanelCard(4,
                  {PanelCardAt(4).x + 0.6f, PanelCardAt(4).y + 0.9f});  // in the gap between rows
    EXPECT_EQ(Row(0, 13), before);
    EXPECT_EQ(rt_->audio().effects.size(), sounds);  // no drop sound
    // A click on the edge of a card, right beside its neighbour, is no drop.
    const engine::Vec2 edge = {PanelCardAt(1).x + 0.5f, PanelCardAt(1).y};
    h().ClickAt(edge);
    EXPECT_EQ(Row(0, 13), before);
    // Later releases elsewhere leave the arrangement alone too.
    h().ClickAt({0, 0});
    EXPECT_EQ(Row(0, 13), before);
}

TEST_F(PanelTest, TheDraggedCardFollowsThePointerAboveTheOthers) {
    Open(kPlayer);
    // Picked up near its top left corner, the card's centre comes under the pointer.
    const engine::Vec2 home = PanelCardAt(10);
    const engine::Vec2 from = {home.x - 0.4f, home.y + 0.6f};
    h().PressAt(from);
    h().MoveTo({from.x + 0.5f, from.y - 0.4f});
    h().MoveTo({from.x + 1.0f, from.y - 0.8f});
    EXPECT_NEAR(PanelCardAt(10).x, from.x + 1.0f, 1e-4);
    EXPECT_NEAR(PanelCardAt(10).y, from.y - 0.8f, 1e-4);
    const int dragged = table_->cardInPanel[10]->order;
    for (int p = 0; p < 13; ++p) {
        if (p != 10) {
            EXPECT_GT(dragged, table_->cardInPanel[static_cast<std::size_t>(p)]->order) << p;
        }
    }
    Shot("panel_drag");
    h().ReleaseAt({from.x + 1.0f, from.y - 0.8f});
    EXPECT_LT(table_->cardInPanel[10]->order, dragged);
}

// Where a card was grabbed never decides where it lands: the drop goes to the
// card under the pointer.
TEST_F(PanelTest, ADropOverAnyPartOfACardSwapsWithThatCardWhereverItWasGrabbed) {
    Open(kPlayer);
    const engine::Vec2 half = {layout::PanelCardSize().x * 0.49f,
                               layout::PanelCardSize().y * 0.49f};
    // Grabs from the dragged card's centre: centre, the sides, the corners.
    const engine::Vec2 grabs[] = {{0, 0}, {-0.45f, 0}, {0.45f, 0}, {0.5f, 0.7f}, {-0.5f, -0.7f}};
    // Drop points on the target card, from its centre: centre, edges, corners.
    const engine::Vec2 parts[] = {{0, 0},   {-1, 0}, {1, 0},  {0, -1}, {0, 1},
                                  {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    // Dragged card and target: neighbours in each row, across rows, the far ends.
    const std::pair<int, int> moves[] = {{5, 6},  {6, 5},  {0, 4}, {11, 12},
                                         {7, 11}, {12, 2}, {3, 8}, {10, 0}};
    for (const auto& [from, to] : moves) {
        for (const engine::Vec2 grab : grabs) {
            for (const engine::Vec2 part : parts) {
                const int moved = At(from), other = At(to);
                const engine::Vec2 target = PanelCardAt(to);
                DragFrom(from, grab, {target.x + part.x * half.x, target.y + part.y * half.y});
                const std::string where = std::to_string(from) + " -> " + std::to_string(to) +
                                          " grabbed at " + std::to_string(grab.x) + "," +
                                          std::to_string(grab.y) + " dropped at " +
                                          std::to_string(part.x) + "," + std::to_string(part.y);
                ASSERT_EQ(At(to), moved) << where;
                ASSERT_EQ(At(from), other) << where;
            }
        }
    }
}

TEST_F(PanelTest, ADropBetweenCardsGoesToTheNearerOneAndBackHomeStaysPut) {
    Open(kPlayer);
    struct Case {
        int from;
        int a, b;      // the drop lies between these two homes
        float toward;  // from the middle between them toward b (negative: toward a)
        int expected;  // -1: the card stays where it was
    };
    const Case cases[] = {
        {0, 6, 7, 0.05f, 7},      // between two middle-row cards, nearer the right one
        {0, 6, 7, -0.05f, 6},     // nearer the left one
        {12, 1, 6, 0.05f, 6},     // in the gap between the back and middle rows
        {12, 1, 6, -0.05f, 1},    //
        {0, 6, 10, 0.05f, 10},    // between the middle and front rows
        {0, 6, 10, -0.05f, 6},    //
        {6, 6, 7, -0.3f, -1},     // a little right of its own home, within reach of the next
        {11, 11, 12, -0.3f, -1},  // the same in the front row
    };
    for (const Case& c : cases) {
        const std::string before = Row(0, 13);
        const int moved = At(c.from);
        const engine::Vec2 pa = PanelCardAt(c.a), pb = PanelCardAt(c.b);
        const float t = 0.5f + c.toward;
        DragFrom(c.from, {0.3f, -0.4f}, {pa.x + (pb.x - pa.x) * t, pa.y + (pb.y - pa.y) * t});
        if (c.expected < 0) {
            EXPECT_EQ(Row(0, 13), before) << c.from << " " << c.toward;
        } else {
            EXPECT_EQ(At(c.expected), moved) << c.from << " " << c.toward;
        }
    }
}

TEST_F(PanelTest, SwappingTheBackAndMiddleRowsOfACorrectArrangementMisSetsIt) {
    Open(kPlayer);
    ASSERT_TRUE(h().Click("SwapMidBotButton"));
    EXPECT_EQ(Row(0, 5), "8h 8d 6c 5s 4h");
    EXPECT_EQ(Row(5, 5), "As Ah Kd Qc 9s");
    EXPECT_EQ(Marks(), "WWW");
    EXPECT_TRUE(table_->_MainPlayerBusted);
    // A drag that makes the back row weaker than the front: all three wrong.
    ASSERT_TRUE(h().Click("SwapMidBotButton"));
    EXPECT_EQ(Marks(), "RRR");
    DragPanelCard(12, PanelCardAt(1));  // 2s to the back, Ah to the front
    EXPECT_EQ(Row(0, 5), "As 2s Kd Qc 9s");
    EXPECT_EQ(Kinds(), "rank_00 rank_01 rank_01");
    EXPECT_EQ(Marks(), "WWW");
    EXPECT_TRUE(table_->_MainPlayerBusted);
}

TEST_F(PanelTest, QuickChoicesFillSixButtonsWithTheirCaptionsAndLayOutTheRows) {
    Open(kPlayer, true);
    ASSERT_TRUE(IsShown("FastChoosePopup"));
    const auto& choices = table_->FastChooseStage;
    ASSERT_GT(choices.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(IsShown("FastChooseButton" + std::to_string(k))) << k;
    }
    const std::string caption = table_->FastChooseText[0]->text;
    EXPECT_NE(caption.find(" - "), std::string::npos);
    EXPECT_EQ(std::count(caption.begin(), caption.end(), '-'), 2) << caption;
    Shot("panel_quick_choices");

    ASSERT_TRUE(h().Click("FastChooseButton2"));
    const Stage& chosen = choices[2];
    EXPECT_EQ(Row(0, 5), testcards::Describe(chosen.back.Mask()));
    EXPECT_EQ(Row(5, 5), testcards::Describe(chosen.middle.Mask()));
    EXPECT_EQ(Row(10, 3), testcards::Describe(chosen.front.Mask()));
    EXPECT_EQ(table_->PanelStage().Mask(), chosen.Mask());
}

// The quick choice taken stays marked while the panel holds its rows, closed
// and opened again (which sorts each row) included; any change of the rows
// takes the mark away, and the next choice takes it.
TEST_F(PanelTest, TheQuickChoiceTakenStaysMarkedUntilTheRowsChange) {
    Open(kPlayer, true);
    const auto sprites = [this] {
        std::string out;
        for (engine::Button* b : table_->FastChooseButton) {
            out += b->GetComponent<engine::Image>()->sprite() == "button_quick_chosen" ? '*' : '.';
        }
        return out;
    };
    EXPECT_EQ(table_->ChosenQuickChoice(), -1);
    EXPECT_EQ(sprites(), "......");
    ASSERT_TRUE(h().Click("FastChooseButton1"));
    EXPECT_EQ(table_->ChosenQuickChoice(), 1);
    EXPECT_EQ(sprites(), ".*....");
    ASSERT_TRUE(h().Click("GroupCardDoneButton"));
    ASSERT_TRUE(h().Click("GroupAgainButton"));
    EXPECT_EQ(sprites(), ".*....") << "sorted for the table, still the same rows";
    ASSERT_TRUE(h().Click("FastChooseButton3"));
    EXPECT_EQ(sprites(), "...*..");
    ASSERT_TRUE(h().Click("SwapMidBotButton"));
    EXPECT_EQ(table_->ChosenQuickChoice(), -1);
    EXPECT_EQ(sprites(), "......");
    ASSERT_TRUE(h().Click("FastChooseButton0"));
    DragPanelCard(0, PanelCardAt(12));  // a card from the back row to the front
    EXPECT_EQ(sprites(), "......");
}

// A fresh game shows how to move cards until the player first drags one onto
// another; after that the hint never comes back, across launches too.
TEST_F(PanelTest, TheDragHintShowsUntilTheFirstSwapAndNeverAgain) {
    engine::MemoryPreferences kept;
    Shutdown();
    Boot(false, 0x7AB1E, &kept);
    Open(kPlayer);
    EXPECT_TRUE(IsShown("DragHint"));
    EXPECT_EQ(h().TextOf("DragHintText"), "Drag a card onto another to swap them");
    ASSERT_TRUE(h().Click("SwapMidBotButton"));
    EXPECT_TRUE(IsShown("DragHint")) << "the swap button is no drag";
    // Closed and opened again without a drag: still there.
    ASSERT_TRUE(h().Click("GroupCardDoneButton"));
    EXPECT_FALSE(IsShown("DragHint"));
    ASSERT_TRUE(h().Click("GroupAgainButton"));
    EXPECT_TRUE(IsShown("DragHint"));

    DragPanelCard(0, PanelCardAt(1));
    EXPECT_FALSE(IsShown("DragHint"));
    EXPECT_TRUE(manager_->GetDragHintDone());
    ASSERT_TRUE(h().Click("GroupCardDoneButton"));
    ASSERT_TRUE(h().Click("GroupAgainButton"));
    EXPECT_FALSE(IsShown("DragHint"));

    // Stored at once: a new launch on the same data leaves it away.
    Shutdown();
    Boot(false, 0x7AB1E, &kept);
    ChooseTable(100);
    LoadTable();
    UntilArranging();
    ASSERT_TRUE(IsShown("GroupCardPanel"));
    EXPECT_FALSE(IsShown("DragHint"));
}

TEST_F(PanelTest, TheCaptionOfAChoiceNamesItsRowsJoinedByDashes) {
    Open(kPlayer, true);
    for (std::size_t k = 0; k < 6 && k < table_->FastChooseStage.size(); ++k) {
        const Stage& c = table_->FastChooseStage[k];
        std::string expected;
        for (const std::string& name : {c._GetNameBack(), c._GetNameMiddle(), c._GetNameFront()}) {
            expected += (expected.empty() ? "" : " - ") + table_->_DicNameCard.at(name);
        }
        EXPECT_EQ(table_->FastChooseText[k]->text, expected) << k;
    }
}

struct SpecialRows {
    const char* name;
    const char* hand;
    const char* label;
};

class SpecialArrangementTest : public PanelTest,
                               public ::testing::WithParamInterface<SpecialRows> {};

TEST_P(SpecialArrangementTest, MakesThePlayerSpecialWhateverTheMarks) {
    Open(GetParam().hand);
    EXPECT_TRUE(table_->_CardSpecialPlayerIndex[0]);
    const std::string label = GetParam().label;
    EXPECT_EQ(Kinds(), label + " " + label + " " + label);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpecialArrangementTest,
    ::testing::Values(
        SpecialRows{"ThreeFlushes", "2h 5h 7h 9h Jh 3s 6s 8s 10s Qs 4c 9c Kc", "rank_25"},
        SpecialRows{"ThreeStraights", "3h 4s 5d 6c 7h 8s 9d 10c Jh Qs Ac 2d 3s", "rank_26"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(PanelTest, ASpecialHandGoesStraightToTheTableWithoutQuickChoices) {
    ChooseTable(100);
    manager_->SetHint(true);
    SavePlayerHand("3s 4c 5d 6h 7s 8c 9d 10h Js Qc Kd Ah 2s", 100);  // a dragon
    LoadTable();
    ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("GroupDoneButton"); }, 120));
    EXPECT_TRUE(IsShown("GroupAgainButton"));
    EXPECT_FALSE(IsShown("GroupCardPanel"));
    for (int k = 0; k < 6; ++k) {
        EXPECT_FALSE(IsShown("FastChooseButton" + std::to_string(k))) << k;
    }
    EXPECT_TRUE(table_->_CardSpecialPlayerIndex[0]);
    // The rows lie on the table face up, each in display order.
    for (int slot = 0; slot < 13; ++slot) {
        EXPECT_GE(table_->SlotCard(slot), 0) << slot;
    }
    // "Again" opens the panel; the hand stays special whatever is done there.
    ASSERT_TRUE(h().Click("GroupAgainButton"));
    EXPECT_TRUE(IsShown("GroupCardPanel"));
    ASSERT_TRUE(h().Click("SwapMidBotButton"));
    EXPECT_TRUE(table_->_CardSpecialPlayerIndex[0]);
}

}  // namespace
}  // namespace NUX::TARVIO::testing

namespace NUX::TARVIO::testing {
namespace {

TEST_F(PanelTest, HomePositionsLieMoreThanTheDropReachApart) {
    Open(kPlayer);
    for (std::size_t a = 0; a < 13; ++a) {
        for (std::size_t b = a + 1; b < 13; ++b) {
            const engine::Vec3 pa = table_->_Positions[a], pb = table_->_Positions[b];
            EXPECT_GT(std::hypot(pa.x - pb.x, pa.y - pb.y), ZANGroupCard::kDropReach + 0.1f)
                << a << " " << b;
        }
    }
    // Each card is at least 110 px tall at 1280x720 (72 px per unit).
    EXPECT_GE(table_->cardInPanel[0]->size.y * 72, 110);
    EXPECT_GE(table_->cardShow[0]->size.y * 72, 70);
}

}  // namespace
}  // namespace NUX::TARVIO::testing
