// What the table offers besides the match, as the player reaches it: the side
// menu, the settings dialog's choices and switches, the sound button, the
// links, and the interstitial on the way out.
#include <gtest/gtest.h>

#include "base/Installed.h"
#include "game/ui/SettingsDisplay.h"
#include "tests/game/table/TableFixture.h"

namespace NUX::TARVIO::testing {
namespace {

// Each test begins with a loaded table that has reached the arranging stage, then presses buttons
// by name and reads back the result. The results are looked for in several places: the sprites and
// captions on screen, the stored preferences, the audio state, and the app's clock or active
// scene. Entries of the side menu are reached through one helper that opens the menu first, so a
// test can call it repeatedly. Loading the table again within a test shows what outlives the
// scene.
class TableMenusTest : public TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        ChooseTable(100);
        LoadTable();
        UntilArranging();
    }
    // The default of -1 keeps a key that was never written apart from a switch stored as off,
    // which is 0.
    int Stored(const char* key) { return io().GetInt(key, -1); }
    bool Covered(const ui::ChoiceList& list, std::size_t i) {
        return list.entries[i]->children()[0]->activeSelf();
    }
    // Opens the side menu and presses one of its entries.
    void FromSideMenu(const std::string& entry) {
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(h().Click("SmenuButton"));
        h().AdvanceSeconds(0.4);
        ASSERT_TRUE(h().Click(entry)) << entry;
        h().Advance(1);
    }
    engine::GameObject* SidePanel() { return h().Find("SidePanel"); }
};

TEST_F(TableMenusTest, TheSideMenuComesOutAndEachEntryTucksItAway) {
    // Taken before the first press, because the later checks compare for exact equality: the panel
    // has to return to this very position, not just near it.
    const engine::Vec3 away = SidePanel()->WorldPosition();
    ASSERT_TRUE(h().Click("SmenuButton"));
    h().AdvanceSeconds(0.4);
    EXPECT_NE(SidePanel()->WorldPosition(), away);
    ASSERT_TRUE(h().Click("SoundButton"));
    // The sound entry opens no dialog, so the clock keeps running and the panel is given time to
    // get back.
    h().AdvanceSeconds(0.4);
    EXPECT_EQ(SidePanel()->WorldPosition(), away);
    // A dialog's entry tucks it away at once, the clock stopped behind the dialog.
    FromSideMenu("StatisticButton");
    EXPECT_EQ(SidePanel()->WorldPosition(), away);
    EXPECT_TRUE(IsShown("StatisticDialog"));
    EXPECT_EQ(app().timeScale(), 0);
    ASSERT_TRUE(h().Click("StatisticDialogClose"));
    EXPECT_EQ(app().timeScale(), 1);
}

TEST_F(TableMenusTest, AvatarAndBackgroundChosenAtTheTableShowAtOnceAndAreStored) {
    FromSideMenu("SettingButton");
    ASSERT_TRUE(IsShown("SettingDialog"));
    EXPECT_EQ(app().timeScale(), 0);
    ASSERT_TRUE(h().Click("Avatar05"));
    EXPECT_EQ(Stored(Keys::KEY_PLAYER_AVARTAR_INDEX), 5);
    EXPECT_EQ(table_->avatarMainPlayer->sprite(), "avatar_05");
    EXPECT_EQ(table_->setting._CurrentAvatar->sprite(), "avatar_05");
    ASSERT_TRUE(h().Click("BoardIcon1"));
    ASSERT_TRUE(h().Click("BackGround2"));
    EXPECT_EQ(Stored(Keys::KEY_SETTING_BACKGOUND_INDEX), 2);
    EXPECT_EQ(table_->_BackGroundGamePlay->sprite(), "background_2");
    // An entry is covered while its first child is active, so the chosen one, 2, is bare and 0 is
    // covered.
    EXPECT_FALSE(Covered(table_->setting._BackGroundIconGamePlay, 2));
    EXPECT_TRUE(Covered(table_->setting._BackGroundIconGamePlay, 0));
    EXPECT_EQ(table_->setting._BoardIcon[1]->sprite(), "board_background_2");
    ASSERT_TRUE(h().Click("SettingDialogClose"));
    EXPECT_EQ(app().timeScale(), 1);
    // Written through: the next table shows them from its first frame.
    LoadTable();
    // No wait for the arranging stage comes before these checks.
    EXPECT_EQ(table_->avatarMainPlayer->sprite(), "avatar_05");
    EXPECT_EQ(table_->_BackGroundGamePlay->sprite(), "background_2");
}

TEST_F(TableMenusTest, TheSoundButtonAndTheSwitchesTurnEffectsAndMusicOnAndOff) {
    auto& audio = rt_->audio();
    // The presses below toggle, so the expected off, on sequence holds only from a start with
    // sound on.
    ASSERT_EQ(table_->soundButon->sprite(), "sound_on");
    FromSideMenu("SoundButton");  // both off
    EXPECT_EQ(table_->soundButon->sprite(), "sound_off");
    EXPECT_EQ(Stored(Keys::KEY_SETTING_SOUND_ENABLE), 0);
    // One press of this button writes both keys, while each switch in the dialog is checked
    // against its own key further down.
    EXPECT_EQ(Stored(Keys::KEY_SETTING_MUSIC_ENABLE), 0);
    EXPECT_FALSE(audio.musicPlaying);
    FromSideMenu("SoundButton");  // both on
    EXPECT_EQ(table_->soundButon->sprite(), "sound_on");
    EXPECT_EQ(Stored(Keys::KEY_SETTING_SOUND_ENABLE), 1);
    EXPECT_TRUE(audio.musicPlaying);

    FromSideMenu("SettingButton");
    ASSERT_TRUE(h().Click("BoardIcon2"));
    const ui::SettingsDialogWidgets& w = table_->setting;
    EXPECT_EQ(w._SlideBoxEffectSoundButton.caption->text, "ON");
    ASSERT_TRUE(h().Click("SlideBoxEffectSound"));
    EXPECT_EQ(Stored(Keys::KEY_SETTING_SOUND_ENABLE), 0);
    EXPECT_TRUE(ui::SwitchShowsOff(w, w._SlideBoxEffectSoundButton));
    // Counted after effects went off, so an unchanged count shows that the next press added no
    // sound.
    const std::size_t clicks = audio.effects.size();
    ASSERT_TRUE(h().Click("SlideBoxBackGroundSound"));  // silent now
    EXPECT_EQ(audio.effects.size(), clicks);
    EXPECT_EQ(Stored(Keys::KEY_SETTING_MUSIC_ENABLE), 0);
    EXPECT_FALSE(audio.musicPlaying);
    EXPECT_EQ(w._SlideBoxBackGroundSoundButton.caption->text, "OFF");
    h().Advance(1);
    EXPECT_EQ(table_->soundButon->sprite(), "sound_off");
}

TEST_F(TableMenusTest, RateUsAndCommunityOpenTheirPagesOrSayTheyAreNotAvailable) {
    // An empty address means no page, so the expected notice follows from the configured value:
    // with rate false, IsShown must be true.
    const bool rate = *ZANConfig::KEY_OPEN_URL::KEY_OPEN_URL_RATE_ANDROID != '\0';
    const bool social = *ZANConfig::KEY_OPEN_URL::KEY_OPEN_URL_FACEBOOK != '\0';
    FromSideMenu("RatingButton");
    EXPECT_EQ(IsShown("TableNotice"), !rate);
    if (!rate) {
        EXPECT_EQ(table_->notice->message->text, "Not available in this version");
        Shot("table_not_available");
        ASSERT_TRUE(h().Click("TableNoticeOk"));
        EXPECT_EQ(app().activeScene(), "GamePlay") << "closing it only closes it";
    }
    FromSideMenu("FaceBookButton");
    // Any notice from the rating entry was closed above, so one seen here comes from this entry.
    EXPECT_EQ(IsShown("TableNotice"), !social);
}

TEST_F(TableMenusTest, TheReturnButtonShowsAnInterstitialAndTheBackKeyDoesNot) {
    CountingAds ads;
    // Declared after ads, so it is destroyed first and the provider outlives its installation.
    NUX::CORE::Installed<engine::AdsProvider> installed(ads);
    h().PressBack();
    h().Advance(2);
    ASSERT_EQ(app().activeScene(), "Menu");
    // Still zero here, so the single interstitial counted at the end belongs to the return button
    // alone.
    EXPECT_EQ(ads.interstitials, 0);
    LoadTable();
    UntilArranging();
    ASSERT_TRUE(h().Click("ReturnButton"));
    h().Advance(2);
    EXPECT_EQ(app().activeScene(), "Menu");
    EXPECT_EQ(ads.interstitials, 1);
    EXPECT_EQ(manager_->_GetPlaying(), 1) << "leaving keeps the match";
}

}  // namespace
}  // namespace NUX::TARVIO::testing
