/*
 * Drives the menu by button presses and simulated time to check when the rating prompt appears,
 * what each answer stores, and how reward videos and the outside-page buttons end. A test launches
 * the game, closes the daily gift panel where it is in the way, presses a button, then compares
 * the visible widgets with the stored values. Stored values outlive a relaunch, so the order of
 * answers, openings and waits decides each result.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/state/ZANConfig.h"
#include "tests/game/menu/MenuFixture.h"
#include "tests/support/StandInBrowser.h"

namespace NUX::TARVIO::testing {
namespace {

using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;

class MenuRatingTest : public MenuFixture {
  protected:
    // The defaulted comparison covers all four flags, so one check also catches a flag that
    // changed when it should not have.
    struct Flags {
        int exit, remind, noThanks, rateNow;
        bool operator==(const Flags&) const = default;
    };
    // The fallback of -1 keeps a key that was never written apart from a stored 0.
    Flags Stored() {
        return {io().GetInt(Keys::KEY_ZAN_EXIT_BUTTON, -1),
                io().GetInt(Keys::KEY_ZAN_REMIND_ME_LATER, -1),
                io().GetInt(Keys::KEY_ZAN_NO_THANKS, -1), io().GetInt(Keys::KEY_ZAN_RATE_NOW, -1)};
    }
    bool Prompted() { return h().IsVisible("_RateDialogImage"); }
};

TEST_F(MenuRatingTest, NotOnTheFirstOpeningButOnTheSecond) {
    Launch();
    EXPECT_FALSE(Prompted());
    EXPECT_EQ(gm()._GetOpenAppCount(), 1);
    Relaunch(60);
    EXPECT_TRUE(Prompted());
    EXPECT_EQ(gm()._GetOpenAppCount(), 2);
    EXPECT_EQ(Stored().exit, 0);  // used up, not saved yet
    // Back to the menu in the same launch, unanswered: the flag is spent.
    ASSERT_TRUE(app().LoadScene("Menu"));
    // Gives the reloaded menu two frames, so a prompt that was going to open has had its chance.
    h().Advance(2);
    EXPECT_FALSE(Prompted());
}

TEST_F(MenuRatingTest, EachAnswerSetsItsFlags) {
    struct Case {
        const char* button;
        Flags after;
    };
    const Case cases[] = {
        {"_RateDialogImageClose", {1, 0, 0, 0}},
        {"_RemindMeLater", {0, 1, 0, 0}},
        {"_NoThanks", {0, 0, 1, 0}},
        {"_RateNow", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Launch();
        Press("DailyRewardPanelClose");
        // Every flag armed before the answer.
        for (const char* key : {Keys::KEY_ZAN_EXIT_BUTTON, Keys::KEY_ZAN_REMIND_ME_LATER,
                                Keys::KEY_ZAN_NO_THANKS, Keys::KEY_ZAN_RATE_NOW}) {
            // With every flag at 1, a 0 read afterwards must come from the answer and not from an
            // untouched default.
            io().Set(key, 1, false);
        }
        Press("RatingButton");
        ASSERT_TRUE(Prompted());
        Press(c.button);
        EXPECT_FALSE(Prompted()) << c.button;
        Flags want = c.after;
        // Only the close row has exit at 1, so that value picks the case: its table row {1, 0, 0,
        // 0} is replaced by all ones.
        if (c.after.exit == 1) {  // closing leaves the others as they were
            want = {1, 1, 1, 1};
        }
        EXPECT_EQ(Stored(), want) << c.button;
        EXPECT_EQ(gm()._GetOpenAppCount(), 0) << c.button;
        EXPECT_EQ(gm().GetRateAppDialog(), app().LocalNowTicks()) << c.button;
        // Saved: a relaunch sees the same.
        Relaunch(1);
        // The answer stored 0 and this opening adds one; an unsaved reset would give a different
        // count.
        EXPECT_EQ(gm()._GetOpenAppCount(), 1) << c.button;
        // Empties the store so the next answer starts from a first launch, without this one's
        // count and time.
        store_ = {};
    }
}

// Both conditions must hold. The first half has the time (259200 s against 216000 s) but lacks
// openings until the third; the second half has the openings but only 4 x 3600 = 14400 s.
TEST_F(MenuRatingTest, RemindMeLaterWaitsTwoAndAHalfDaysAndThreeOpenings) {
    Launch();
    Press("DailyRewardPanelClose");
    Press("RatingButton");
    Press("_RemindMeLater");
    Relaunch(3 * 86400);  // opening 1, time enough
    EXPECT_FALSE(Prompted());
    Relaunch(60);  // opening 2
    EXPECT_FALSE(Prompted());
    Relaunch(60);  // opening 3
    EXPECT_TRUE(Prompted());
    EXPECT_EQ(Stored().remind, 0);

    Press("_RemindMeLater");
    for (int opening = 1; opening <= 4; ++opening) {
        Relaunch(3600);  // four openings, but only four hours
        EXPECT_FALSE(Prompted()) << opening;
    }
    // 216000 s is two and a half days, enough by itself whatever the four hours before it add.
    Relaunch(216000);
    EXPECT_TRUE(Prompted());
}

TEST_F(MenuRatingTest, AnAnswerTimeLongAgoCountsAsLongAgo) {
    Launch();
    Press("DailyRewardPanelClose");
    Press("RatingButton");
    Press("_NoThanks");
    // The earliest time the stored number can hold: far more than 9.8 days.
    io().Set(Keys::KEY_HIDE_RATTING, "-9223372036854775808", true);
    // Subtracting that stored minimum from a positive time does not fit in a signed 64-bit number,
    // yet the wait must still count as over. One opening after the answer is enough here, unlike
    // after the reminder answer.
    Relaunch(60);
    EXPECT_TRUE(Prompted());
    EXPECT_EQ(Stored().noThanks, 0);
}

// The store page opens when this build has its address; a build without one
// (the default) says so. Either way the answer counts.
TEST_F(MenuRatingTest, RateNowOpensTheStorePageOrSaysItIsNotAvailable) {
    const std::string address = ZANConfig::KEY_OPEN_URL::KEY_OPEN_URL_RATE_ANDROID;
    // Has to exist before the button is pressed, because the address is read back from it
    // afterwards.
    const StandInBrowser browser;

    Launch();
    Press("DailyRewardPanelClose");
    Press("RatingButton");
    Press("_RateNow");
    EXPECT_FALSE(Prompted());
    EXPECT_EQ(Stored(), (Flags{0, 0, 0, 0}));
    if (address.empty()) {
        EXPECT_TRUE(h().IsVisible("MenuNotice"));
        EXPECT_EQ(menu().notice->message->text, "Not available in this version");
        Shot("not_available");
        Press("MenuNoticeOk");
        EXPECT_FALSE(h().IsVisible("MenuNotice"));
    } else {
        EXPECT_EQ(browser.Opened(), address);
        EXPECT_FALSE(h().IsVisible("MenuNotice"));
    }
}

TEST_F(MenuRatingTest, CommunityOpensTheSocialPageOrSaysItIsNotAvailable) {
    Launch();
    Press("DailyRewardPanelClose");
    Press("FaceBookButton");
    // A first character of '\0' means the address is empty, and only then is the notice expected.
    const bool configured = *ZANConfig::KEY_OPEN_URL::KEY_OPEN_URL_FACEBOOK != '\0';
    EXPECT_EQ(h().IsVisible("MenuNotice"), !configured);
}

class MenuRewardVideoTest : public MenuFixture {};

TEST_F(MenuRewardVideoTest, AWatchedVideoGivesTwoHundredChips) {
    Launch();
    Press("DailyRewardPanelClose");
    Press("FreeChipButton");
    EXPECT_FALSE(h().IsVisible("_PopupAdsImage"));
    // Six seconds outlast the video; the popup must not be there before it ends.
    h().AdvanceSeconds(6);
    EXPECT_TRUE(h().IsVisible("_PopupAdsImage"));
    EXPECT_EQ(menu().popupText->text, "You have received 200 chips");
    // The starting 1000 chips plus 200; the daily gift was closed unclaimed and adds nothing.
    EXPECT_EQ(Balance(), 1200);
    Press("PopupOkButton");
    EXPECT_FALSE(h().IsVisible("_PopupAdsImage"));
}

TEST_F(MenuRewardVideoTest, AVideoClosedEarlyGivesNothing) {
    Launch();
    Press("DailyRewardPanelClose");
    Press("FreeChipButton");
    h().AdvanceSeconds(1);
    Press("AdCloseButton");
    h().Advance(1);
    EXPECT_TRUE(h().IsVisible("_PopupAdsImage"));
    EXPECT_EQ(menu().popupText->text, "Video not complete");
    EXPECT_EQ(Balance(), 1000);
}

TEST_F(MenuRewardVideoTest, NoVideoSaysSo) {
    engine::DesktopAdsConfig none;
    none.rewardVideoAvailable = false;
    Launch(kMorning, none);
    Press("DailyRewardPanelClose");
    Press("FreeChipButton");
    EXPECT_TRUE(h().IsVisible("_PopupAdsImage"));
    EXPECT_EQ(menu().popupText->text, "No ads available");
    // Waits as long as a full video would take, to show that no late payment follows the refusal.
    h().AdvanceSeconds(6);
    EXPECT_EQ(Balance(), 1000);
}

TEST_F(MenuRewardVideoTest, TheMenuStopsListeningWhenItGoes) {
    Launch();
    Press("DailyRewardPanelClose");
    // Counted while the menu is alive, so the check below depends on the difference and not on how
    // many other listeners exist.
    const std::size_t listening = ZANAdsManager::EventRewardComplete.Count();
    ASSERT_TRUE(app().LoadScene("GamePlay"));
    h().Advance(1);
    EXPECT_EQ(ZANAdsManager::EventRewardComplete.Count(), listening - 1);
    ZANAdsManager::Instance->CompleteMethod(true, "house");  // nobody grants chips
    EXPECT_EQ(Balance(), 1000);
}

}  // namespace
}  // namespace NUX::TARVIO::testing
