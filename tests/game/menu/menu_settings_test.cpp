/*
 * Drives the menu's settings dialog, side menu and help pages by pressing named buttons, then
 * checks that several views of one choice agree: the stored preference, the widgets and, after a
 * restart, the values the game manager gives back. Each test begins on a launched menu with the
 * daily reward panel closed, which SetUp arranges. Tests that restart call Relaunch and fetch the
 * widgets again through w(). Tests that go on to the table use ToTheTable, which first presses the
 * settings dialog's close button, so the dialog has to be open by then.
 */
#include <gtest/gtest.h>

#include "game/state/ZANConfig.h"
#include "game/table/ZANGamePlay.h"
#include "game/ui/SettingsDisplay.h"
#include "tests/game/menu/MenuFixture.h"

namespace NUX::TARVIO::testing {
namespace {

using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;

class MenuSettingsTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Launch();
        // The panel is up after a launch; it is dismissed here so that the tests start on the
        // plain menu. A test that relaunches and goes on pressing buttons has to do this again
        // itself.
        Press("DailyRewardPanelClose");
    }
    // Looked up through menu() on each call, so the same expression still works after a Relaunch;
    // a reference kept from before one would belong to the earlier launch.
    ui::SettingsDialogWidgets& w() { return menu().settings; }
    // An entry's first child is its cover, active while the entry is not the chosen one, so false
    // means "this is the choice". The index is not checked: the entry and its child must exist.
    bool Covered(const ui::ChoiceList& list, std::size_t i) {
        return list.entries[i]->children()[0]->activeSelf();
    }
    // The fallback of -1 tells "nothing stored" apart from a stored 0, which is a real choice for
    // CardIcon0 and the off state of a switch.
    int Stored(const char* key) { return io().GetInt(key, -1); }
    // Closes the settings and plays the first table the balance affords.
    ZANGamePlay& ToTheTable() {
        Press("SettingDialogClose");
        Press("MenuPlayButton");
        Press("PlayButton");
        // The table turns up some time after the button press, so this polls for a live instance,
        // with a limit of 10, instead of reading it straight away.
        EXPECT_TRUE(h().AdvanceUntil([] { return ZANGamePlay::instance.alive(); }, 10));
        h().Advance(2);
        return *ZANGamePlay::instance.get();
    }
    void OpenSideMenu() {
        Press("SmenuButton");
        // Waits out the panel's slide, so that positions and clicks are checked with the panel at
        // rest.
        h().AdvanceSeconds(0.4);
    }
};

TEST_F(MenuSettingsTest, ChoicesAreStoredShownAndSurviveARestart) {
    Press("SettingButton");
    EXPECT_TRUE(h().IsVisible("TabAvatar"));
    EXPECT_FALSE(h().IsVisible("TabPack"));
    Press("Avatar05");
    // The number in the button's name is the stored index, and the same index picks the sprite: 5
    // gives avatar_05 in the dialog and on the menu behind it.
    EXPECT_EQ(Stored(Keys::KEY_PLAYER_AVARTAR_INDEX), 5);
    EXPECT_EQ(w()._CurrentAvatar->sprite(), "avatar_05");
    EXPECT_EQ(h().Get<engine::Image>("PlayerAvatar")->sprite(), "avatar_05");

    Press("BoardIcon1");
    EXPECT_TRUE(h().IsVisible("TabPack"));
    // The icon of a tab that is not selected is dimmed to an alpha of 180/255, about 0.71;
    // selecting tab 1 therefore dims icon 0.
    EXPECT_FLOAT_EQ(w()._BoardIcon[0]->color.a, 180.0f / 255.0f);
    Press("BackGround2");
    Press("CardBack3");
    Press("CardIcon0");
    EXPECT_EQ(Stored(Keys::KEY_SETTING_BACKGOUND_INDEX), 2);
    EXPECT_EQ(Stored(Keys::KEY_SETTING_BACKCARD_INDEX), 3);
    EXPECT_EQ(Stored(Keys::KEY_SETTING_FRONTCARD_INDEX), 0);
    // Both sides are checked: the chosen entry loses its cover and another one has it. A list that
    // covered everything, or nothing, would fail one of the two.
    EXPECT_FALSE(Covered(w()._BackGroundIconGamePlay, 2));
    EXPECT_TRUE(Covered(w()._BackGroundIconGamePlay, 0));
    EXPECT_FALSE(Covered(w()._CardBackChoose, 3));
    EXPECT_FALSE(Covered(w()._CardIconChoose, 0));
    EXPECT_TRUE(Covered(w()._CardIconChoose, 1));
    // The tab icons preview the choice as well: icon 1 follows the background, icon 0 the avatar.
    EXPECT_EQ(w()._BoardIcon[1]->sprite(), "board_background_2");

    Press("SettingDialogClose");
    Press("SettingButton");
    EXPECT_TRUE(h().IsVisible("TabAvatar"));  // closing goes back to the first tab
    Press("SettingDialogClose");

    Relaunch(60);
    // The getters answer for the new launch, so 5, 2, 3 and 0 can only have come from the store.
    EXPECT_EQ(gm()._GetIndexAvatarMainPlayer(), 5);
    EXPECT_EQ(gm()._GetIndexBackGround(), 2);
    EXPECT_EQ(gm()._GetIndexCardBack(), 3);
    EXPECT_EQ(gm()._GetIndexCardIcon(), 0);
    EXPECT_FALSE(Covered(w()._CardBackChoose, 3));
    EXPECT_FALSE(Covered(w()._CardIconChoose, 0));
    EXPECT_EQ(w()._BoardIcon[0]->sprite(), "board_avatar_05");
}

TEST_F(MenuSettingsTest, ChoicesShowAtTheTable) {
    Press("SettingButton");
    Press("Avatar08");
    Press("BoardIcon1");
    Press("BackGround3");
    Press("CardBack1");
    Press("CardIcon0");
    ZANGamePlay& table = ToTheTable();
    EXPECT_EQ(table._BackGroundGamePlay->sprite(), "background_3");
    EXPECT_EQ(table.avatarMainPlayer->sprite(), "avatar_08");
    // The table's own settings dialog marks the same choices.
    EXPECT_FALSE(Covered(table.setting._CardBackChoose, 1));
    // Back 1 was chosen in the menu, so back 0 must be covered here; this shows that the table's
    // dialog marks the one choice and not just leaves its entries bare.
    EXPECT_TRUE(Covered(table.setting._CardBackChoose, 0));
    EXPECT_FALSE(Covered(table.setting._CardIconChoose, 0));
    EXPECT_FALSE(Covered(table.setting._BackGroundIconGamePlay, 3));
    EXPECT_EQ(table.setting._CurrentAvatar->sprite(), "avatar_08");
}

// The four-colour deck is stored as face style 2 and dealt at the table,
// whose own settings dialog marks it too.
TEST_F(MenuSettingsTest, TheFourColourDeckIsStoredAndDealt) {
    Press("SettingButton");
    Press("BoardIcon1");
    Press("CardIcon2");
    EXPECT_EQ(Stored(Keys::KEY_SETTING_FRONTCARD_INDEX), 2);
    // One choice out of three: both other styles must be covered once style 2 is picked.
    EXPECT_TRUE(Covered(w()._CardIconChoose, 0));
    EXPECT_TRUE(Covered(w()._CardIconChoose, 1));
    EXPECT_FALSE(Covered(w()._CardIconChoose, 2));
    ZANGamePlay& table = ToTheTable();
    // The first and last names of a 52-card deck, indices 0 and 51, stand for the whole range.
    EXPECT_EQ(table.list[0], "fourcolour_00");
    EXPECT_EQ(table.list[51], "fourcolour_51");
    EXPECT_FALSE(Covered(table.setting._CardIconChoose, 2));
    EXPECT_TRUE(Covered(table.setting._CardIconChoose, 1));
}

TEST_F(MenuSettingsTest, SwitchesFlipTheirSound) {
    Press("SettingButton");
    Press("BoardIcon2");
    // These references may be kept because this test never relaunches.
    const ui::SlideSwitch& effects = w()._SlideBoxEffectSoundButton;
    const ui::SlideSwitch& music = w()._SlideBoxBackGroundSoundButton;
    EXPECT_EQ(effects.caption->text, "ON");
    EXPECT_TRUE(rt_->audio().musicPlaying);

    Press("SlideBoxEffectSound");
    EXPECT_EQ(Stored(Keys::KEY_SETTING_SOUND_ENABLE), 0);
    EXPECT_TRUE(ui::SwitchShowsOff(w(), effects));
    EXPECT_EQ(effects.caption->text, "OFF");
    // The stored value and caption change with the press, but the knob slides; its x is compared
    // with the off marker only after the slide has had time to end.
    h().AdvanceSeconds(0.25);
    EXPECT_FLOAT_EQ(effects.knob->WorldPosition().x,
                    w()._PositionButtonOff->gameObject().WorldPosition().x);
    // Counted after the effects went off and before the next press, so an unchanged count shows
    // that this press made no click sound.
    const std::size_t clicks = rt_->audio().effects.size();
    Press("SlideBoxBackGroundSound");  // silent now
    EXPECT_EQ(rt_->audio().effects.size(), clicks);
    EXPECT_EQ(Stored(Keys::KEY_SETTING_MUSIC_ENABLE), 0);
    EXPECT_FALSE(rt_->audio().musicPlaying);
    EXPECT_EQ(music.caption->text, "OFF");

    // Both off: the master button shows it, and turns both back on.
    h().Advance(1);
    EXPECT_EQ(menu().soundOrNoSoundImage->sprite(), "sound_off");
    Press("SettingDialogClose");
    OpenSideMenu();
    // With both sounds off, one press stores 1 for both and the music plays again.
    Press("SideSound");
    EXPECT_EQ(Stored(Keys::KEY_SETTING_SOUND_ENABLE), 1);
    EXPECT_EQ(Stored(Keys::KEY_SETTING_MUSIC_ENABLE), 1);
    EXPECT_TRUE(rt_->audio().musicPlaying);
    // The settings dialog is closed by now, yet its switches must still follow the master button;
    // the wait leaves time for the caption and the knob to catch up.
    h().AdvanceSeconds(0.55);
    EXPECT_EQ(music.caption->text, "ON");
    EXPECT_FLOAT_EQ(music.knob->WorldPosition().x,
                    w()._PositionButtonOn->gameObject().WorldPosition().x);
    // From both on, the same button goes the other way, which makes it a toggle over the pair.
    Press("SideSound");
    EXPECT_EQ(Stored(Keys::KEY_SETTING_SOUND_ENABLE), 0);
    EXPECT_FALSE(rt_->audio().musicPlaying);
    EXPECT_EQ(menu().soundOrNoSoundImage->sprite(), "sound_off");
}

// "Show expected points" and "Strong robots": off where nothing is stored
// (a fresh game, or the data of a version without them), stored at once when
// flipped, shown so by both dialogs after a restart, and flipped back at the
// table for the menu to show.
TEST_F(MenuSettingsTest, TheGameSwitchesAreStoredAndShownByBothDialogs) {
    EXPECT_FALSE(gm().GetShowExpectedPoints());
    EXPECT_FALSE(gm().GetStrongRobots());
    Press("SettingButton");
    // The tabs are numbered from 0: avatar, pack, sound, game. Icon 3 therefore opens TabGame and
    // hides the others.
    Press("BoardIcon3");
    EXPECT_TRUE(h().IsVisible("TabGame"));
    EXPECT_FALSE(h().IsVisible("TabSound"));
    EXPECT_TRUE(ui::SwitchShowsOff(w(), w().expectedPointsSwitch));
    EXPECT_TRUE(ui::SwitchShowsOff(w(), w().strongRobotsSwitch));
    Press("SlideBoxExpectedPoints");
    Press("SlideBoxStrongRobots");
    EXPECT_EQ(Stored(Keys::KEY_SETTING_SHOW_EXPECTED_POINTS), 1);
    EXPECT_EQ(Stored(Keys::KEY_SETTING_STRONG_ROBOTS), 1);
    EXPECT_EQ(w().expectedPointsSwitch.caption->text, "ON");
    Press("SettingDialogClose");

    Relaunch(60);
    EXPECT_TRUE(gm().GetShowExpectedPoints());
    EXPECT_TRUE(gm().GetStrongRobots());
    EXPECT_FALSE(ui::SwitchShowsOff(w(), w().expectedPointsSwitch));
    EXPECT_FALSE(ui::SwitchShowsOff(w(), w().strongRobotsSwitch));
    Press("_RateDialogImageClose");  // the second opening asks for a rating
    Press("DailyRewardPanelClose");
    // Opened only because ToTheTable begins by closing this dialog.
    Press("SettingButton");
    ZANGamePlay& table = ToTheTable();
    const ui::SettingsDialogWidgets& tw = table.setting;
    EXPECT_FALSE(ui::SwitchShowsOff(tw, tw.expectedPointsSwitch));
    EXPECT_FALSE(ui::SwitchShowsOff(tw, tw.strongRobotsSwitch));
    table._SettingDialog();
    // Takes the same tab index as BoardIcon3 in the menu, so the game switches are on show before
    // one of them is pressed.
    table._SubTabSetting(3);
    h().Advance(1);
    Press("SlideBoxStrongRobots");
    EXPECT_EQ(Stored(Keys::KEY_SETTING_STRONG_ROBOTS), 0);
    EXPECT_TRUE(ui::SwitchShowsOff(tw, tw.strongRobotsSwitch));
    // Flipping one switch must leave the other's stored value alone: robots goes to 0 while
    // expected points stays 1.
    EXPECT_EQ(Stored(Keys::KEY_SETTING_SHOW_EXPECTED_POINTS), 1);

    Relaunch(60);
    EXPECT_FALSE(gm().GetStrongRobots());
    // The flip was made at the table, so the menu's dialog can know of it only through the store.
    EXPECT_TRUE(ui::SwitchShowsOff(w(), w().strongRobotsSwitch));
    EXPECT_FALSE(ui::SwitchShowsOff(w(), w().expectedPointsSwitch));
}

TEST_F(MenuSettingsTest, TheHintSwitchIsStoredWithTheNextSave) {
    OpenSideMenu();
    EXPECT_FALSE(h().IsVisible("Check"));
    Press("SideHint");
    EXPECT_TRUE(h().IsVisible("Check"));
    EXPECT_TRUE(gm().GetHint());
    Press("SideHint");
    EXPECT_FALSE(gm().GetHint());
    // The third press leaves the hint on (on, off, on), so the restart has a value to keep that
    // differs from the state at the start.
    Press("SideHint");
    Relaunch(1);  // saves, as quitting does
    EXPECT_TRUE(gm().GetHint());
    Press("_RateDialogImageClose");  // the second opening asks for a rating
    Press("DailyRewardPanelClose");
    OpenSideMenu();
    EXPECT_TRUE(h().IsVisible("Check"));
}

TEST_F(MenuSettingsTest, TheSideMenuComesOutAndAClickBesideItTucksItAway) {
    engine::GameObject* panel = h().Find("SidePanel");
    // Taken before the first opening; the parked position is the reference for both ways of
    // closing.
    const float away = panel->WorldPosition().x;
    OpenSideMenu();
    // The panel comes out towards the left, so its x gets smaller.
    EXPECT_LT(panel->WorldPosition().x, away);
    h().ClickAt({-3, 1});  // the background
    h().AdvanceSeconds(0.4);
    // Compared exactly, not nearly: closing must end on the very position the panel started from,
    // or repeated use would let it drift.
    EXPECT_EQ(panel->WorldPosition().x, away);
    OpenSideMenu();
    Press("SmenuButton");  // the button closes it too
    h().AdvanceSeconds(0.4);
    EXPECT_EQ(panel->WorldPosition().x, away);
}

TEST_F(MenuSettingsTest, TheSideMenuLeavesTheRowOfButtonsFree) {
    OpenSideMenu();
    for (const char* name :
         {"DailyRewardButton", "FreeChipButton", "HistoryButton", "StatisticButton",
          "SettingButton", "HelpButton", "RatingButton", "FaceBookButton", "MenuPlayButton"}) {
        // CoveredBy gives the name of whatever lies over the button; an empty name means that the
        // button gets its own clicks.
        EXPECT_EQ(CoveredBy(name), "") << name;
    }
    // Every entry of the side menu still takes its own clicks, the menu button too.
    for (const char* name :
         {"SideSound", "SideHint", "SideSettings", "SideHelp", "SideRating", "SideQuit"}) {
        EXPECT_EQ(CoveredBy(name), "") << name;
    }
    EXPECT_EQ(CoveredBy("SmenuButton"), "");
    // Pressed while the side menu is still out. A click that ended on its quit entry instead would
    // show in quitRequested.
    Press("RatingButton");
    EXPECT_TRUE(h().IsVisible("_RateDialogImage"));
    EXPECT_FALSE(app().quitRequested());
}

TEST_F(MenuSettingsTest, HelpStopsTheClockUntilItCloses) {
    Press("DailyRewardButton");
    // Taking the reward sets the countdown going; without it there would be no moving text to
    // compare.
    Press("ReceiveDailyReward");
    Press("DailyRewardPanelClose");
    Press("HelpButton");
    EXPECT_EQ(app().timeScale(), 0);
    const std::string frozen = h().TextOf("timeText");
    // The harness goes on running frames at a time scale of 0, so three seconds pass here without
    // reaching the countdown.
    h().AdvanceSeconds(3);
    EXPECT_EQ(h().TextOf("timeText"), frozen);  // the countdown waits too
    // Next walks through the pages: the first press shows the showdown page, the second the
    // scoring page, and the third closes the help. Only that last one puts the time scale back to
    // 1.
    Press("HowToPlayNext");
    EXPECT_TRUE(h().IsVisible("HowToPlayShowdown"));
    Press("HowToPlayNext");
    EXPECT_EQ(app().timeScale(), 0);
    EXPECT_TRUE(h().IsVisible("HowToPlayScoring"));
    Press("HowToPlayNext");
    EXPECT_EQ(app().timeScale(), 1);
    EXPECT_FALSE(h().IsVisible("HelpDialog"));
    // The text shows whole seconds, so two of them are sure to change it.
    h().AdvanceSeconds(2);
    EXPECT_NE(h().TextOf("timeText"), frozen);
}

TEST_F(MenuSettingsTest, TheBackKeyClosesTheHelpAndStartsTheClock) {
    Press("HelpButton");
    // The back key must be used up by the open help: it closes the dialog and restarts the clock
    // as the last page does, and does not ask to quit.
    h().PressBack();
    EXPECT_FALSE(h().IsVisible("HelpDialog"));
    EXPECT_EQ(app().timeScale(), 1);
    EXPECT_FALSE(app().quitRequested());
}

}  // namespace
}  // namespace NUX::TARVIO::testing
