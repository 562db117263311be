/*
 * Drives the help dialog and the sliding side menu on a blank scene: tests click objects by name,
 * advance frames, then read visibility, texts and world positions. The help tests share one
 * fixture that builds the dialog, and they watch the app's time scale, 0 while the dialog is open
 * and 1 once it closes. The menu tests build their own widgets and steer the panel with two
 * animator flags: "Run" lets it move and "Up" picks the end it goes to.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/runtime/Image.h"
#include "engine/runtime/Text.h"
#include "game/ui/SideMenu.h"
#include "game/ui/ZANHowtoplay.h"
#include "tests/game/ui/UiFixture.h"

namespace NUX::TARVIO::testing {
namespace {

class HowtoplayTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The base SetUp has to run first, since Build works on the runtime it creates. The
        // builder runs while Build loads the scene, so help_ is set before a test body starts.
        Build([this](engine::App& app, engine::GameObject& canvas) {
            help_ = &BuildHowToPlay(app, &canvas);
        });
    }
    // Not owned: it points at the component built into the scene.
    ZANHowtoplay* help_ = nullptr;
};

// The page button turns guide, showdown, scoring with the clock stopped; on
// the scoring page it closes the help and starts the clock.
TEST_F(HowtoplayTest, ClockStopsUntilThePressOnTheScoringPage) {
    EXPECT_FALSE(h().IsVisible("HelpDialog"));
    help_->ShowblnHowToPlay();
    h().Advance(1);
    struct Step {
        const char* shown;
        const char* caption;
        const char* number;
    };
    // Each row is what must show before that round's press, so the third press is the one that
    // closes the dialog.
    const Step steps[] = {{"HowToPlayGuide", "NEXT", "1 / 3"},
                          {"HowToPlayShowdown", "NEXT", "2 / 3"},
                          {"HowToPlayScoring", "GOT IT", "3 / 3"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.shown);
        EXPECT_EQ(app().timeScale(), 0);
        for (const char* page : {"HowToPlayGuide", "HowToPlayShowdown", "HowToPlayScoring"}) {
            // Both sides are booleans, so the other two pages must be hidden as well: in round two
            // only HowToPlayShowdown may be visible.
            EXPECT_EQ(h().IsVisible(page), std::string(page) == step.shown) << page;
        }
        EXPECT_EQ(help_->GetFlagCheckShow(), std::string(step.shown) == "HowToPlayScoring");
        EXPECT_EQ(help_->pageCaption->text, step.caption);
        EXPECT_EQ(h().TextOf("HowToPlayPage"), step.number);
        ASSERT_TRUE(h().Click("HowToPlayNext"));
    }
    EXPECT_EQ(app().timeScale(), 1);
    EXPECT_FALSE(help_->GetFlagCheckShow());
    EXPECT_FALSE(h().IsVisible("HelpDialog"));
}

// The page button and the page number lie inside the page's frame, the page
// inside the view at 1280x720.
TEST_F(HowtoplayTest, ThePageButtonIsInsideTheFrame) {
    help_->ShowblnHowToPlay();
    h().Advance(1);
    // World rectangle of an image, taken as centred on its object's position and unscaled: half
    // the size to each side.
    const auto box = [this](const char* name) {
        const engine::Image* image = h().Get<engine::Image>(name);
        const engine::Vec3 p = image->gameObject().WorldPosition();
        return engine::Rect{{p.x - image->size.x / 2, p.y - image->size.y / 2},
                            {p.x + image->size.x / 2, p.y + image->size.y / 2}};
    };
    const engine::Rect page = box("HowToPlayGuide");
    const engine::Rect next = box("HowToPlayNext");
    // With both opposite corners inside, the whole upright rectangle is inside.
    EXPECT_TRUE(page.Contains(next.min) && page.Contains(next.max));
    const engine::Rect number = h().Get<engine::Text>("HowToPlayPage")->Bounds();
    EXPECT_TRUE(page.Contains(number.min) && page.Contains(number.max));
    // The camera's size is half the view's height, so the view runs from -size to +size around y =
    // 0.
    EXPECT_GE(page.min.y, -app().camera().size);
    EXPECT_LE(page.max.y, app().camera().size);
}

TEST_F(HowtoplayTest, ReopeningStartsOnTheGuideAgain) {
    help_->ShowblnHowToPlay();
    h().Advance(1);
    ASSERT_TRUE(h().Click("HowToPlayNext"));
    // Shown again while still open on the second page, without a close in between.
    help_->ShowblnHowToPlay();
    h().Advance(1);
    EXPECT_TRUE(h().IsVisible("HowToPlayGuide"));
    EXPECT_EQ(help_->_CountHowToPlayExit, 0);
    ASSERT_TRUE(h().Click("HowToPlayNext"));
    EXPECT_EQ(app().timeScale(), 0);  // one press since this opening
}

TEST_F(HowtoplayTest, CloseButtonClosesFromAnyPageAndStartsTheClock) {
    // 0, 1 and 2 presses reach the guide, the showdown and the scoring page; a third would already
    // close the dialog. Each round also relies on reopening at the guide.
    for (int presses = 0; presses < 3; ++presses) {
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

// Only the clicks are asserted here. Shot advances a frame itself, so no Advance is needed after
// opening or turning a page.
TEST_F(HowtoplayTest, Screens) {
    help_->ShowblnHowToPlay();
    Shot("help_guide");
    ASSERT_TRUE(h().Click("HowToPlayNext"));
    Shot("help_showdown");
    ASSERT_TRUE(h().Click("HowToPlayNext"));
    Shot("help_scoring");
}

TEST_F(UiFixture, SideMenuStaysTuckedAwayUntilRunAndUpAllowIt) {
    ui::SideMenuWidgets w;
    const std::array<ui::SideMenuEntry, 3> entries = {{{"SideSound", "sound_on", "Sound"},
                                                       {"SideHint", "hint_box", "Quick choices"},
                                                       {"SideQuit", "button_return", "Quit"}}};
    // Captures the locals by reference, which holds because the scene is loaded, and w filled,
    // before Build returns.
    Build([&](engine::App& app, engine::GameObject& canvas) {
        w = ui::BuildSideMenu(app, &canvas, entries);
    });
    ASSERT_EQ(w.entries.size(), 3u);
    // Half the view's width: half its height times the aspect ratio.
    const float half = app().camera().size * app().camera().designAspect;
    const float away = w.panel->WorldPosition().x;
    EXPECT_GT(away - 2, half);  // out of the view
    EXPECT_FALSE(w.animatorSlide->GetBool("Run"));
    EXPECT_TRUE(w.animatorSlide->GetBool("Up"));

    w.animatorSlide->SetBool("Up", false);
    h().AdvanceSeconds(1);
    EXPECT_EQ(w.panel->WorldPosition().x, away);  // "Run" is off: nothing moves

    w.animatorSlide->SetBool("Run", true);
    // The extra 0.05 s lets the slide finish before the position is read.
    h().AdvanceSeconds(ui::kSideMenuSeconds + 0.05);
    EXPECT_LT(w.panel->WorldPosition().x, half);  // in the view
    Shot("side_menu");

    // "Run" stays on, so "Up" alone sends the panel back, and to exactly the x it started from.
    w.animatorSlide->SetBool("Up", true);
    h().AdvanceSeconds(ui::kSideMenuSeconds + 0.05);
    EXPECT_EQ(w.panel->WorldPosition().x, away);
}

// The table's strip: above the top edge while tucked away, in view when out,
// its buttons side by side with their captions under them.
TEST_F(UiFixture, SideMenuAsARowComesDownFromTheTopEdge) {
    ui::SideMenuWidgets w;
    const std::array<ui::SideMenuEntry, 6> entries = {{{"A", "button_settings", "Settings"},
                                                       {"B", "sound_on", "Sound"},
                                                       {"C", "button_statistics", "Statistics"},
                                                       {"D", "button_help", "How to play"},
                                                       {"E", "button_rating", "Rate us"},
                                                       {"F", "button_social", "Community"}}};
    Build([&](engine::App& app, engine::GameObject& canvas) {
        w = ui::BuildSideMenu(app, &canvas, entries, ui::SideMenuLayout::Row);
    });
    ASSERT_EQ(w.entries.size(), 6u);
    const float halfHeight = app().camera().size;
    // Even the point 0.8 below the panel's centre is above the top edge; once out, the point 0.8
    // above the centre must be below it.
    EXPECT_GT(w.panel->WorldPosition().y - 0.8f, halfHeight) << "out of the view";
    w.animatorSlide->SetBool("Run", true);
    w.animatorSlide->SetBool("Up", false);
    h().AdvanceSeconds(ui::kSideMenuSeconds + 0.05);
    EXPECT_LT(w.panel->WorldPosition().y + 0.8f, halfHeight);
    const engine::Vec3 menu = w.smenuButton->gameObject().WorldPosition();
    for (std::size_t i = 0; i < w.entries.size(); ++i) {
        const engine::Vec3 p = w.entries[i]->gameObject().WorldPosition();
        EXPECT_LT(p.x, menu.x - ui::Px(76)) << "left of the menu button";
        if (i > 0) {
            // Each button is compared with the one before it for x and with the first for height,
            // so the first has nothing to check.
            EXPECT_GT(p.x, w.entries[i - 1]->gameObject().WorldPosition().x) << i;
            EXPECT_FLOAT_EQ(p.y, w.entries[0]->gameObject().WorldPosition().y) << i;
        }
        const engine::Text* caption =
            w.entries[i]->gameObject().GetComponentInChildren<engine::Text>();
        ASSERT_NE(caption, nullptr);
        // The caption's top edge, not its centre, must clear the button's centre by more than
        // Px(30).
        EXPECT_LT(caption->Bounds().max.y, p.y - ui::Px(30)) << "under its button";
        EXPECT_EQ(caption->text, entries[i].caption);
    }
    Shot("side_menu_row");
}

}  // namespace
}  // namespace NUX::TARVIO::testing
