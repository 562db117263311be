#include <gtest/gtest.h>

#include <array>

#include "game/ui/SideMenu.h"
#include "game/ui/ZANHowtoplay.h"
#include "tests/game/ui/UiFixture.h"

namespace NUX::TARVIO::testing {
namespace {

class HowtoplayTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        Build([this](engine::App& app, engine::GameObject& canvas) {
            help_ = &BuildHowToPlay(app, &canvas);
        });
    }
    ZANHowtoplay* help_ = nullptr;
};

TEST_F(HowtoplayTest, ClockStopsUntilTheSecondPress) {
    EXPECT_FALSE(h().IsVisible("HelpDialog"));
    help_->ShowblnHowToPlay();
    h().Advance(1);
    EXPECT_EQ(app().timeScale(), 0);
    EXPECT_TRUE(h().IsVisible("HowToPlayGuide"));
    EXPECT_FALSE(h().IsVisible("HowToPlayScoring"));

    ASSERT_TRUE(h().Click("HowToPlayNext"));
    EXPECT_EQ(app().timeScale(), 0);
    EXPECT_TRUE(help_->GetFlagCheckShow());
    EXPECT_FALSE(h().IsVisible("HowToPlayGuide"));
    EXPECT_TRUE(h().IsVisible("HowToPlayScoring"));
    EXPECT_EQ(help_->pageCaption->text, "GOT IT");

    ASSERT_TRUE(h().Click("HowToPlayNext"));
    EXPECT_EQ(app().timeScale(), 1);
    EXPECT_FALSE(help_->GetFlagCheckShow());
    EXPECT_FALSE(h().IsVisible("HelpDialog"));
}

TEST_F(HowtoplayTest, ReopeningStartsOnTheGuideAgain) {
    help_->ShowblnHowToPlay();
    h().Advance(1);
    ASSERT_TRUE(h().Click("HowToPlayNext"));
    help_->ShowblnHowToPlay();
    h().Advance(1);
    EXPECT_TRUE(h().IsVisible("HowToPlayGuide"));
    EXPECT_EQ(help_->_CountHowToPlayExit, 0);
    ASSERT_TRUE(h().Click("HowToPlayNext"));
    EXPECT_EQ(app().timeScale(), 0);  // one press since this opening
}

TEST_F(HowtoplayTest, CloseButtonClosesFromEitherPageAndStartsTheClock) {
    for (int presses = 0; presses < 2; ++presses) {
        help_->ShowblnHowToPlay();
        h().Advance(1);
        for (int i = 0; i < presses; ++i) {
            ASSERT_TRUE(h().Click("HowToPlayNext"));
        }
        ASSERT_TRUE(h().Click("btnCloseblnHowToPlay"));
        EXPECT_FALSE(h().IsVisible("HelpDialog")) << presses;
        EXPECT_EQ(app().timeScale(), 1) << presses;
    }
}

TEST_F(HowtoplayTest, Screens) {
    help_->ShowblnHowToPlay();
    Shot("help_guide");
    ASSERT_TRUE(h().Click("HowToPlayNext"));
    Shot("help_scoring");
}

TEST_F(UiFixture, SideMenuStaysTuckedAwayUntilRunAndUpAllowIt) {
    ui::SideMenuWidgets w;
    const std::array<ui::SideMenuEntry, 3> entries = {{{"SideSound", "sound_on", "Sound"},
                                                       {"SideHint", "hint_box", "Quick choices"},
                                                       {"SideQuit", "button_return", "Quit"}}};
    Build([&](engine::App& app, engine::GameObject& canvas) {
        w = ui::BuildSideMenu(app, &canvas, entries);
    });
    ASSERT_EQ(w.entries.size(), 3u);
    const float half = app().camera().size * app().camera().designAspect;
    const float away = w.panel->WorldPosition().x;
    EXPECT_GT(away - 2, half);  // out of the view
    EXPECT_FALSE(w.animatorSlide->GetBool("Run"));
    EXPECT_TRUE(w.animatorSlide->GetBool("Up"));

    w.animatorSlide->SetBool("Up", false);
    h().AdvanceSeconds(1);
    EXPECT_EQ(w.panel->WorldPosition().x, away);  // "Run" is off: nothing moves

    w.animatorSlide->SetBool("Run", true);
    h().AdvanceSeconds(ui::kSideMenuSeconds + 0.05);
    EXPECT_LT(w.panel->WorldPosition().x, half);  // in the view
    Shot("side_menu");

    w.animatorSlide->SetBool("Up", true);
    h().AdvanceSeconds(ui::kSideMenuSeconds + 0.05);
    EXPECT_EQ(w.panel->WorldPosition().x, away);
}

}  // namespace
}  // namespace NUX::TARVIO::testing
