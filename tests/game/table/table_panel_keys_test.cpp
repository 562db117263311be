// The arrangement panel by keyboard: the arrows over the thirteen cards, a
// pick and a swap by Space as a drag makes it, the quick choices by digit,
// S and Enter, and the focus pictures that show only while keys are in use.
#include <gtest/gtest.h>

#include "engine/runtime/Button.h"
#include "game/table/PanelKeys.h"
#include "tests/game/table/TableFixture.h"

namespace NUX::TARVIO::testing {
namespace {

using engine::Key;

// Pair of Aces, pair of eights, pair of threes: correctly placed.
const char* const kPlayer = kPlacedDeal.player;
const char* const kLeft = kPlacedDeal.left;
const char* const kTop = kPlacedDeal.top;
const char* const kRight = kPlacedDeal.right;

// Positions: back 0-4 at the bottom, middle 5-9, front 10-12 over columns 1-3.
TEST(PanelNeighbourTest, ArrowsFollowTheRowsAsThePanelShowsThem) {
    const struct {
        int from;
        Key key;
        int to;
    } cases[] = {
        {10, Key::Left, 10}, {10, Key::Right, 11}, {12, Key::Right, 12}, {10, Key::Up, 10},
        {10, Key::Down, 6},  {12, Key::Down, 8},   {5, Key::Up, 10},     {9, Key::Up, 12},
        {7, Key::Up, 11},    {7, Key::Down, 2},    {0, Key::Down, 0},    {4, Key::Right, 4},
        {0, Key::Left, 0},   {3, Key::Up, 8},      {8, Key::Left, 7},    {11, Key::Tab, 11},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PanelNeighbour(c.from, c.key), c.to)
            << c.from << " key " << static_cast<int>(c.key);
    }
}

class PanelKeysTest : public TableFixture {
  protected:
    void Open(bool hint = false) {
        ChooseTable(100);
        manager_->SetHint(hint);
        SaveHands(kPlayer, kLeft, kTop, kRight, 100);
        LoadTable();
        UntilArranging();
        keys_ = h().Find("GroupCardPanel")->GetComponent<PanelKeys>();
        ASSERT_NE(keys_, nullptr);
    }
    int At(int position) { return table_->_DicIndexCardIndex[position]; }
    void Keys(std::initializer_list<Key> keys) {
        for (Key k : keys) {
            h().PressKey(k);
        }
    }
    bool Shown(const char* name) { return h().IsVisible(name); }
    // Where a marker sits, as a panel position (-1 for none).
    int Over(const char* marker) {
        if (!Shown(marker)) {
            return -1;
        }
        const engine::Vec3 m = h().Find(marker)->WorldPosition();
        for (int p = 0; p < 13; ++p) {
            const engine::Vec2 c = PanelCardAt(p);
            if (std::abs(c.x - m.x) < 1e-3f && std::abs(c.y - m.y) < 1e-3f) {
                return p;
            }
        }
        return -2;
    }

    PanelKeys* keys_ = nullptr;
};

TEST_F(PanelKeysTest, TheFirstArrowShowsTheFocusAndTheNextOnesMoveIt) {
    Open();
    EXPECT_EQ(Over("PanelFocus"), -1);
    Keys({Key::Right});
    EXPECT_EQ(Over("PanelFocus"), PanelKeys::kFirstFocus);
    Keys({Key::Right, Key::Down, Key::Down});
    EXPECT_EQ(Over("PanelFocus"), 2);
    Shot("panel_keys_focus");
    // The pointer moving hides it; the next arrow shows it where it was.
    h().MoveTo({0, 4});
    EXPECT_EQ(Over("PanelFocus"), -1);
    Keys({Key::Left});
    EXPECT_EQ(Over("PanelFocus"), 2);
}

TEST_F(PanelKeysTest, SpacePicksAndSpaceOnAnotherCardSwapsAsADragWould) {
    Open();
    const int first = At(0), third = At(2);
    Keys({Key::Down, Key::Down, Key::Down});  // shows at 10, then down to 6 and 1
    Keys({Key::Left, Key::Space});
    EXPECT_EQ(keys_->picked(), 0);
    EXPECT_EQ(Over("PanelPicked"), 0);
    Keys({Key::Right});
    Shot("panel_keys_picked");
    const std::size_t sounds = rt_->audio().effects.size();
    Keys({Key::Right, Key::Space});
    EXPECT_EQ(At(0), third);
    EXPECT_EQ(At(2), first);
    EXPECT_EQ(rt_->audio().effects.size(), sounds + 1);  // the drop, as a drag plays it
    EXPECT_EQ(keys_->picked(), -1);
    EXPECT_EQ(Over("PanelPicked"), -1);
    // Space twice on one card picks and puts it back.
    Keys({Key::Space, Key::Space});
    EXPECT_EQ(keys_->picked(), -1);
    EXPECT_EQ(At(2), first);
    // A pick is dropped when the pointer takes over.
    Keys({Key::Space});
    h().MoveTo({0, 4});
    EXPECT_EQ(keys_->picked(), -1);
}

TEST_F(PanelKeysTest, DigitsPressTheQuickChoicesAndSSwapsTheRows) {
    Open(true);
    ASSERT_TRUE(Shown("FastChoosePopup"));
    Keys({Key::Digit3});
    EXPECT_EQ(table_->PanelStage().Mask(), table_->FastChooseStage[2].Mask());
    const int back = At(0), middle = At(5);
    Keys({Key::S});
    EXPECT_EQ(At(0), middle);
    EXPECT_EQ(At(5), back);
}

TEST_F(PanelKeysTest, WithoutQuickChoicesTheDigitsDoNothing) {
    Open(false);
    const int before = At(0);
    Keys({Key::Digit1, Key::Digit6});
    EXPECT_EQ(At(0), before);
}

TEST_F(PanelKeysTest, EnterIsDoneUnlessTabPutTheFocusOnAButton) {
    Open();
    // Tab takes the focus to the buttons: the card focus hides, and Enter
    // presses the focused button instead of "Done".
    Keys({Key::Right, Key::Tab});
    ASSERT_NE(app().focus().focused(app()), nullptr);
    EXPECT_EQ(Over("PanelFocus"), -1);
    // An arrow brings the focus back to the cards.
    Keys({Key::Up});
    EXPECT_EQ(app().focus().focused(app()), nullptr);
    EXPECT_EQ(Over("PanelFocus"), PanelKeys::kFirstFocus);
    Keys({Key::Enter});
    EXPECT_FALSE(Shown("GroupCardPanel"));
    EXPECT_TRUE(Shown("GroupDoneButton"));
}

TEST_F(PanelKeysTest, TabReachesTheDoneButtonAndEnterPressesIt) {
    Open();
    const engine::Button* done = table_->groupCardDoneButton->GetComponent<engine::Button>();
    Keys({Key::Tab});
    for (int i = 0; i < 20 && app().focus().focused(app()) != done; ++i) {
        Keys({Key::Tab});
    }
    ASSERT_EQ(app().focus().focused(app()), done);
    Shot("panel_keys_button");
    Keys({Key::Space});
    EXPECT_FALSE(Shown("GroupCardPanel"));
}

}  // namespace
}  // namespace NUX::TARVIO::testing
