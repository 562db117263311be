// "Show expected points" at the panel: each quick choice's figure beside its
// caption and the current rows' figure in its box, "…" while a figure is
// worked out, the figures those of the analysis for the same deal, and what
// runs let go when the rows change, on "done" and on leaving the table. The
// headless runtime reads background work one frame after it starts, so every
// figure below shows on a known frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/analysis/Expectation.h"
#include "game/table/BackgroundWork.h"
#include "game/table/PanelExpectation.h"
#include "game/table/ShowdownTexts.h"
#include "game/table/TableScenes.h"
#include "game/ui/Widgets.h"
#include "tests/game/table/TableFixture.h"

namespace NUX::TARVIO::testing {
namespace {

constexpr const char* kWorking = "\u2026";
// Not special, and with quick choices of several kinds.
const char* const kHand = "As Ah Kd Qc 9s 8h 8d 6c 5s 4h 3d 3c 2s";

engine::Rect Around(const engine::Image& image) {
    const engine::Vec3 p = image.gameObject().WorldPosition();
    const float w = image.size.x / 2, h = image.size.y / 2;
    return {{p.x - w, p.y - h}, {p.x + w, p.y + h}};
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
           inner.max.y <= outer.max.y;
}

class ExpectedPointsTest : public TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        deals_ = PanelExpectation::deals;
        PanelExpectation::deals = 300;  // the same wiring, a tenth of the work
    }
    void TearDown() override {
        PanelExpectation::deals = deals_;
        TableFixture::TearDown();
    }

    // The table with the panel open on kHand: the quick choices shown, the
    // expected points as asked.
    void Open(bool expected) {
        ChooseTable(100);
        manager_->SetHint(true);
        manager_->SetShowExpectedPoints(expected);
        SavePlayerHand(kHand, 100);
        LoadTable();
        ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("GroupCardPanel"); }, 600));
    }

    // What the analysis says of these rows for this deal, as the panel shows it.
    std::vector<std::string> Worked(const std::vector<Stage>& rows) {
        Analysis::PointsRequest r;
        r.known[0] = table_->_CollectionOfPlayerAndCard[0].Mask();
        r.arrangements = rows;
        r.deals = PanelExpectation::deals;
        std::vector<int> deal;
        for (const NUX::CORE::Card& c : table_->card) {
            deal.push_back(c.Index());
        }
        r.seed = DealSeed(deal);
        std::vector<std::string> out;
        for (const Analysis::PointsEstimate& e : Analysis::EstimatePoints(AnalysisPool(), r)) {
            out.push_back(ShowdownTexts::ExpectedPointsText(e.mean));
        }
        return out;
    }
    // The quick choices on buttons (the list may be longer).
    std::size_t Shown() {
        return std::min(table_->FastChooseStage.size(), table_->FastChooseButton.size());
    }
    std::vector<Stage> ShownChoices() {
        return {table_->FastChooseStage.begin(),
                table_->FastChooseStage.begin() + static_cast<std::ptrdiff_t>(Shown())};
    }
    std::string Box() { return h().TextOf("ExpectedPoints"); }
    std::string Quick(int k) { return h().TextOf("QuickExpected" + std::to_string(k)); }

    int deals_ = 0;
};

TEST_F(ExpectedPointsTest, OffTheQuickChoicesShowTheirCaptionsAlone) {
    Open(false);
    h().Advance(3);
    ASSERT_FALSE(table_->FastChooseStage.empty());
    for (std::size_t k = 0; k < Shown(); ++k) {
        EXPECT_FALSE(IsShown("QuickExpected" + std::to_string(k))) << k;
        EXPECT_FLOAT_EQ(table_->FastChooseText[k]->gameObject().localPosition.x, 0) << k;
    }
    EXPECT_FALSE(IsShown("ExpectedPointsBox"));
    EXPECT_FALSE(table_->expectation->Working());
}

// On: "…" in every place the frame the panel opens, then each quick choice's
// figure (the analysis's for the deal) beside its unchanged caption, both
// inside the button, and the current rows' figure in its box.
TEST_F(ExpectedPointsTest, OnEachQuickChoiceAndTheRowsShowTheirFigures) {
    Open(true);
    const std::size_t count = Shown();
    ASSERT_GE(count, 2u);
    EXPECT_EQ(Box(), kWorking);
    for (std::size_t k = 0; k < count; ++k) {
        EXPECT_EQ(Quick(static_cast<int>(k)), kWorking) << k;
    }
    EXPECT_TRUE(table_->expectation->Working());

    h().Advance(1);
    EXPECT_FALSE(table_->expectation->Working());
    const std::vector<std::string> quick = Worked(ShownChoices());
    for (std::size_t k = 0; k < count; ++k) {
        const auto i = static_cast<int>(k);
        EXPECT_EQ(Quick(i), quick[k]) << k;
        engine::Button* button = table_->FastChooseButton[k];
        const engine::Text* caption = table_->FastChooseText[k];
        const engine::Rect face = Around(*button->GetComponent<engine::Image>());
        const engine::Rect words = caption->Bounds();
        const engine::Rect figure =
            h().Get<engine::Text>("QuickExpected" + std::to_string(k))->Bounds();
        EXPECT_TRUE(Inside(words, face)) << k;
        EXPECT_TRUE(Inside(figure, face)) << k;
        EXPECT_LE(words.max.x, figure.min.x) << k << ": the caption runs into its figure";
    }
    EXPECT_EQ(Box(), Worked({table_->PanelStage()})[0]);
    const engine::Rect box =
        Around(*h().Find("ExpectedPointsBox")->children()[1]->GetComponent<engine::Image>());
    EXPECT_TRUE(Inside(h().Get<engine::Text>("ExpectedPoints")->Bounds(), box));
    EXPECT_TRUE(Inside(
        h().Find("ExpectedPointsBox")->children()[2]->GetComponent<engine::Text>()->Bounds(), box));
    Shot("expected_points");
}

// The captions read as they do without the setting: only their place moves.
TEST_F(ExpectedPointsTest, TheCaptionsAreTheSameWithAndWithoutTheSetting) {
    Open(false);
    std::vector<std::string> off;
    for (const engine::Text* t : table_->FastChooseText) {
        off.push_back(t->text);
    }
    table_->ExpectedPointsSwitch();
    h().Advance(1);
    for (std::size_t k = 0; k < off.size(); ++k) {
        EXPECT_EQ(table_->FastChooseText[k]->text, off[k]) << k;
    }
    EXPECT_TRUE(IsShown("ExpectedPointsBox"));
    // Flipped off again at the table: hidden, the caption back in the middle.
    table_->ExpectedPointsSwitch();
    EXPECT_FALSE(IsShown("ExpectedPointsBox"));
    EXPECT_FALSE(IsShown("QuickExpected0"));
    EXPECT_FLOAT_EQ(table_->FastChooseText[0]->gameObject().localPosition.x, 0);
}

// The box follows the rows: "…" on the frame of a drag (never the figure of
// the rows left), the new rows' figure on the next; rows taken again, a quick
// choice or the row swap show theirs.
TEST_F(ExpectedPointsTest, TheRowsFigureFollowsEveryChange) {
    Open(true);
    h().Advance(1);
    const std::string first = Box();
    const std::vector<std::string> quick = Worked(ShownChoices());

    const int dropped = PanelExpectation::dropped;
    DragPanelCard(0, PanelCardAt(12));
    EXPECT_EQ(Box(), kWorking);
    h().Advance(1);
    const std::string swapped = Worked({table_->PanelStage()})[0];
    EXPECT_EQ(Box(), swapped);
    EXPECT_NE(swapped, first) << "a mis-set front of an ace";

    EXPECT_EQ(PanelExpectation::dropped, dropped);

    // The row swap, and straight back in the next frame: the first swap's
    // figure is let go unread, the rows already worked out show theirs.
    h().PressKey(engine::Key::S);
    EXPECT_EQ(Box(), kWorking);
    h().PressKey(engine::Key::S);
    EXPECT_EQ(PanelExpectation::dropped, dropped + 1);
    EXPECT_EQ(Box(), swapped);
    EXPECT_FALSE(table_->expectation->Working());

    ASSERT_TRUE(h().Click("SwapMidBotButton"));
    h().Advance(1);
    EXPECT_EQ(Box(), Worked({table_->PanelStage()})[0]);

    ASSERT_TRUE(h().Click("FastChooseButton1"));
    EXPECT_EQ(Box(), quick[1]) << "the quick choice's own figure, at once";
}

// "Done" and leaving the table let go of what runs; nothing is waited for,
// nothing shows afterwards.
TEST_F(ExpectedPointsTest, DoneAndLeavingLetGoOfWhatRuns) {
    Open(true);
    h().Advance(1);
    int dropped = PanelExpectation::dropped;
    DragPanelCard(0, PanelCardAt(12));
    ASSERT_TRUE(table_->expectation->Working());
    h().PressKey(engine::Key::Enter);  // "done", the next frame
    ASSERT_FALSE(IsShown("GroupCardPanel"));
    EXPECT_EQ(PanelExpectation::dropped, dropped + 1);
    EXPECT_FALSE(table_->expectation->Working());

    ASSERT_TRUE(h().Click("GroupAgainButton"));
    EXPECT_EQ(Box(), kWorking) << "the rows as the panel opens again";
    dropped = PanelExpectation::dropped;
    h().PressBack();  // the table goes, in the frame the figure would have come
    EXPECT_EQ(PanelExpectation::dropped, dropped + 1);
    h().Advance(2);
    EXPECT_EQ(app().activeScene(), MenuSceneName());
}

}  // namespace
}  // namespace NUX::TARVIO::testing
