// Play by keyboard alone: from the first start through a whole match and back
// to the menu, no pointer at all. Every button is reached by Tab from where
// the focus is and pressed by Enter or Space; the cards are arranged by the
// arrows, Space, a digit and S.

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Button.h"
#include "game/table/PanelKeys.h"
#include "game/table/ZANGamePlay.h"
#include "tests/game/menu/MenuFixture.h"

namespace NUX::TARVIO::testing {
namespace {

using engine::Key;

class MenuKeysTest : public MenuFixture {
  protected:
    std::string Focused() {
        const engine::Button* b = app().focus().focused(app());
        return b ? b->gameObject().name() : "";
    }
    // Tabs until the named button has the focus, then presses it with
    // `press`; fails when Tab never gets there.
    void Choose(const std::string& name, Key press = Key::Enter) {
        for (int i = 0; i < 80; ++i) {
            if (Focused() == name) {
                h().PressKey(press);
                h().Advance(2);
                return;
            }
            h().PressKey(Key::Tab);
        }
        FAIL() << name << " never took the focus (it rests on \"" << Focused() << "\")";
    }
    void Keys(std::initializer_list<Key> keys) {
        for (Key k : keys) {
            h().PressKey(k);
        }
    }
    ZANGamePlay& table() { return *ZANGamePlay::instance.get(); }
    int At(int position) { return table()._DicIndexCardIndex[position]; }
};

TEST_F(MenuKeysTest, AWholeMatchByKeysAlone) {
    Launch();
    const engine::Vec2 pointer = h().window().lastPointer();
    ASSERT_TRUE(h().IsVisible("DailyRewardPanel"));
    Keys({Key::Tab});
    Shot("keys_daily_reward");
    Choose("ReceiveDailyReward");
    EXPECT_EQ(Balance(), 1500);
    Choose("DailyRewardPanelClose", Key::Space);

    // Quick choices on, from the side menu.
    Choose("SmenuButton");
    h().AdvanceSeconds(0.4);
    Choose("SideHint");
    Choose("SmenuButton");
    h().AdvanceSeconds(0.4);

    Keys({Key::Tab, Key::Tab});
    Shot("keys_menu");
    Choose("MenuPlayButton");
    Keys({Key::Tab});
    Shot("keys_table_choice");
    Choose("PlayButton");
    ASSERT_TRUE(h().AdvanceUntil([this] { return app().activeScene() == "GamePlay"; }, 10));
    ASSERT_TRUE(h().AdvanceUntil([this] { return h().IsVisible("GroupCardPanel"); }, 900))
        << "the panel did not open";
    h().AdvanceSeconds(0.5);

    // The best quick choice, then a swap inside the back row by the arrows
    // and Space (the rows stay in order), and S twice: out and back again.
    Keys({Key::Digit1});
    const Stage chosen = table().PanelStage();
    Keys({Key::Down, Key::Down, Key::Down, Key::Left, Key::Space, Key::Right, Key::Space});
    EXPECT_EQ(table().PanelStage().Mask(), chosen.Mask()) << "the swap keeps every row's cards";
    const int back = At(0);
    Keys({Key::S});
    EXPECT_EQ(At(5), back);
    Keys({Key::S});
    EXPECT_EQ(At(0), back);
    EXPECT_FALSE(table()._MainPlayerBusted);
    Keys({Key::Enter});
    ASSERT_FALSE(h().IsVisible("GroupCardPanel"));

    Keys({Key::Tab});
    Shot("keys_rows_on_table");
    Choose("GroupDoneButton");
    ASSERT_TRUE(h().AdvanceUntil([this] { return h().IsVisible("ContinueButton"); }, 1800))
        << "the match did not settle";
    EXPECT_EQ(gm()._GetPlaying(), 0);
    Choose("ContinueButton");

    // An interstitial may come up between matches; Escape is the back key.
    Keys({Key::Tab});
    h().PressBack();
    h().Advance(2);
    if (app().TopPanel() != nullptr) {
        h().PressBack();
        h().Advance(2);
    }
    ASSERT_TRUE(h().AdvanceUntil([this] { return app().activeScene() == "Menu"; }, 120));
    Choose("HistoryButton");
    EXPECT_EQ(h().TextOf("PageInHistory"), "1 / 1");
    h().PressBack();

    // The pointer never moved.
    EXPECT_FLOAT_EQ(h().window().lastPointer().x, pointer.x);
    EXPECT_FLOAT_EQ(h().window().lastPointer().y, pointer.y);
}

}  // namespace
}  // namespace NUX::TARVIO::testing
