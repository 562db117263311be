/*
 * Checks the settings dialog through its widgets: a test calls a Show function with a value, then
 * reads back active flags, sprite names, colours, captions and positions. The fixture builds one
 * dialog per test and keeps its widgets in w_, which the Show calls of that test change one after
 * another. Values outside the valid range are passed on purpose, to pin down the entry they fall
 * back to. Sprite names of card faces are also looked up in the loaded bundles, and the last test
 * takes a picture of every tab.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/ui/SettingsDialog.h"
#include "game/ui/SettingsDisplay.h"
#include "game/ui/Sprites.h"
#include "tests/game/ui/UiFixture.h"

namespace NUX::TARVIO::testing {
namespace {

class SettingsDialogTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        Build([this](engine::App& app, engine::GameObject& canvas) {
            w_ = ui::BuildSettingsDialog(app, &canvas);
        });
        // The dialog is built hidden, so it is activated here for the tests that look at it open.
        w_._SettingDialogImage->SetActive(true);
    }

    // Both helpers rely on the order of an entry's children: child 0 is the cover, child 1 the
    // frame. If the builder adds them in another order, the helpers read the wrong object.
    bool CoverShown(const ui::ChoiceList& list, std::size_t i) const {
        return list.entries[i]->children()[0]->activeSelf();
    }
    bool FrameShown(const ui::ChoiceList& list, std::size_t i) const {
        return list.entries[i]->children()[1]->activeSelf();
    }

    ui::SettingsDialogWidgets w_;
};

TEST_F(SettingsDialogTest, BuildsHiddenWithEveryChoice) {
    // A second dialog goes into a local, because SetUp has already activated the one in w_ and it
    // can no longer show the hidden start.
    ui::SettingsDialogWidgets fresh;
    Build([&fresh](engine::App& app, engine::GameObject& canvas) {
        fresh = ui::BuildSettingsDialog(app, &canvas);
    });
    EXPECT_FALSE(h().IsVisible("SettingDialog"));
    EXPECT_EQ(fresh._AvatarMainPlayer.size(), 12u);
    EXPECT_EQ(fresh._BackGroundIconGamePlay.entries.size(), 4u);
    EXPECT_EQ(fresh._CardBackChoose.entries.size(), 4u);
    EXPECT_EQ(fresh._CardIconChoose.entries.size(), 3u);
    EXPECT_NE(fresh.dialog.close, nullptr);
    EXPECT_FALSE(fresh._PositionButtonOn->gameObject().activeSelf());
}

TEST_F(SettingsDialogTest, OneTabPageAtATimeWithDimmedIcons) {
    // The tabs are shown in turn on the same widgets, so each step also checks that the page of
    // the step before was switched off.
    for (int tab = 0; tab < ui::kSettingTabs; ++tab) {
        ui::ShowSettingTab(w_, tab);
        EXPECT_EQ(w_._TabAvatar->activeSelf(), tab == 0);
        EXPECT_EQ(w_._TabPack->activeSelf(), tab == 1);
        EXPECT_EQ(w_._TabSound->activeSelf(), tab == 2);
        EXPECT_EQ(w_.tabGame->activeSelf(), tab == 3);
        for (int i = 0; i < ui::kSettingTabs; ++i) {
            // With tab 2 shown, icon 2 has alpha 1 and icons 0, 1 and 3 have 180/255, about 0.71.
            EXPECT_FLOAT_EQ(w_._BoardIcon[static_cast<std::size_t>(i)]->color.a,
                            i == tab ? 1.0f : 180.0f / 255.0f);
        }
    }
}

TEST_F(SettingsDialogTest, ChoicesCoverAllButTheChosen) {
    ui::ShowBackgroundChoice(w_, 2);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(CoverShown(w_._BackGroundIconGamePlay, i), i != 2) << i;
        EXPECT_EQ(FrameShown(w_._BackGroundIconGamePlay, i), i == 2) << i;
    }
    // The icon on the tab itself follows the choice: slot 1 belongs to the pack page, and slot 0,
    // checked further down, to the avatar page.
    EXPECT_EQ(w_._BoardIcon[1]->sprite(), "board_background_2");

    // A stored face style other than 0, 1 and 2 reads as big faces.
    const struct {
        int stored;
        std::size_t chosen;
    } faces[] = {{1, 1}, {0, 0}, {2, 2}, {3, 1}, {-1, 1}};
    // The list has three entries, so neither 3 nor -1 can serve as an index. Both end at entry 1,
    // unlike a damaged background or card back, which ends at entry 0.
    for (const auto& f : faces) {
        ui::ShowCardFaceChoice(w_, f.stored);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(CoverShown(w_._CardIconChoose, i), i != f.chosen) << f.stored << " " << i;
        }
    }

    ui::ShowAvatarChoice(w_, 7);
    EXPECT_EQ(w_._CurrentAvatar->sprite(), "avatar_07");
    EXPECT_EQ(w_._BoardIcon[0]->sprite(), "board_avatar_07");
    EXPECT_EQ(w_.avatarSelected->localPosition,
              w_._AvatarMainPlayer[7]->gameObject().localPosition);
}

// A damaged stored index means entry 0, in the tab's picture and in its list alike.
TEST_F(SettingsDialogTest, DamagedStoredChoicesShowTheFirstEntryChosen) {
    // There are twelve avatars, 0 to 11, so 57 must give avatar_00 and put the selection marker on
    // entry 0.
    ui::ShowAvatarChoice(w_, 57);
    EXPECT_EQ(w_._CurrentAvatar->sprite(), "avatar_00");
    EXPECT_EQ(w_.avatarSelected->localPosition,
              w_._AvatarMainPlayer[0]->gameObject().localPosition);
    // Both lists have four entries: -3 lies below the range, 4 is the first index past it and 1000
    // is far past it.
    for (const int damaged : {-3, 4, 1000}) {
        ui::ShowBackgroundChoice(w_, damaged);
        EXPECT_EQ(w_._BoardIcon[1]->sprite(), "board_background_0");
        ui::ShowCardBackChoice(w_, damaged);
        for (const ui::ChoiceList* list : {&w_._BackGroundIconGamePlay, &w_._CardBackChoose}) {
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(CoverShown(*list, i), i != 0) << damaged << " " << i;
                EXPECT_EQ(FrameShown(*list, i), i == 0) << damaged << " " << i;
            }
        }
    }
}

TEST_F(SettingsDialogTest, SwitchShowsPictureCaptionAndKnob) {
    const ui::SlideSwitch& music = w_._SlideBoxBackGroundSoundButton;
    // The two ends of the slide are read from marker objects in the layout, so moving the switch
    // does not break the expected numbers.
    const float onX = w_._PositionButtonOn->gameObject().WorldPosition().x;
    const float offX = w_._PositionButtonOff->gameObject().WorldPosition().x;

    // State and caption are checked before any time passes: they change at once, and only the knob
    // takes the 0.5 s.
    ui::ShowSwitch(app(), w_, music, false, 0.5f);
    EXPECT_TRUE(ui::SwitchShowsOff(w_, music));
    EXPECT_EQ(music.caption->text, "OFF");
    EXPECT_EQ(music.caption->align, engine::TextAlign::Right);
    // 0.25 s is half of the slide, but the knob only has to be strictly between the ends, so the
    // test does not depend on the easing. Another 0.3 s makes 0.55 s, past the end, where the knob
    // must rest at offX.
    h().AdvanceSeconds(0.25);
    const float halfway = music.knob->WorldPosition().x;
    EXPECT_LT(halfway, onX);
    EXPECT_GT(halfway, offX);
    h().AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(music.knob->WorldPosition().x, offX);

    // A duration of 0 puts the knob in place within the call; no frame is run before the checks.
    ui::ShowSwitch(app(), w_, music, true, 0);
    EXPECT_FALSE(ui::SwitchShowsOff(w_, music));
    EXPECT_EQ(music.caption->text, "ON");
    EXPECT_EQ(music.caption->align, engine::TextAlign::Left);
    EXPECT_FLOAT_EQ(music.knob->WorldPosition().x, onX);
}

// Every stored face style names faces and a choice picture the bundles carry:
// 0 classic, 2 four-colour, and any other value big, as before there were three.
TEST_F(SettingsDialogTest, EveryStoredFaceStyleNamesForgedPictures) {
    const struct {
        int stored;
        const char* face;
        const char* choice;
    } cases[] = {{0, "classic_", "face_style_classic"},
                 {1, "big_", "face_style_big"},
                 {2, "fourcolour_", "face_style_four"},
                 {3, "big_", "face_style_big"},
                 {-7, "big_", "face_style_big"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ui::CardFaceStyleSprite(c.stored), c.choice) << c.stored;
        // Indexes 0 and 51 are the two ends of a 52-card deck.
        for (int card : {0, 51}) {
            const std::string face = ui::CardFaceSprite(c.stored, card);
            // rfind with position 0 can only match at the very start, so a result of 0 means that
            // the name begins with this prefix.
            EXPECT_EQ(face.rfind(c.face, 0), 0u) << c.stored << ": " << face;
            EXPECT_NE(rt_->bundles().Find(face), nullptr) << face;
        }
        EXPECT_NE(rt_->bundles().Find(ui::CardFaceStyleSprite(c.stored)), nullptr) << c.stored;
    }
}

TEST_F(SettingsDialogTest, Screens) {
    ui::ShowAvatarChoice(w_, 3);
    ui::ShowBackgroundChoice(w_, 1);
    ui::ShowCardBackChoice(w_, 2);
    ui::ShowCardFaceChoice(w_, 2);
    ui::ShowSwitch(app(), w_, w_._SlideBoxBackGroundSoundButton, true, 0);
    ui::ShowSwitch(app(), w_, w_._SlideBoxEffectSoundButton, false, 0);
    ui::ShowSwitch(app(), w_, w_.expectedPointsSwitch, true, 0);
    ui::ShowSwitch(app(), w_, w_.strongRobotsSwitch, false, 0);
    // The names follow the tab numbers. A tab added to kSettingTabs without a name here would
    // leave a null pointer at the end of the array.
    const char* names[ui::kSettingTabs] = {"settings_avatar", "settings_pack", "settings_sound",
                                           "settings_game"};
    for (int tab = 0; tab < ui::kSettingTabs; ++tab) {
        ui::ShowSettingTab(w_, tab);
        Shot(names[tab]);
    }
}

}  // namespace
}  // namespace NUX::TARVIO::testing
