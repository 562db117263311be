/*
 * Drives the desktop ads through a headless-style harness: a test shows an ad, advances frames or
 * clicks, and then checks the callback, the overlay and the game's time scale. The overlay sets
 * the time scale to 0 while it is up and gives it back when it goes, so many tests read both. Ads
 * are shown one at a time, and a request that cannot be met is still answered through its
 * callback. The later tests cover the provider found through Ads(), which depends on the guards
 * alive at that moment, and the banner.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ads/AdOverlay.h"
#include "engine/ads/AdsProvider.h"
#include "engine/ads/DesktopAds.h"
#include "engine/runtime/Button.h"
#include "engine/runtime/Harness.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Panel.h"

namespace engine {
namespace {

// The call count tells a missing report from a doubled one, which the other two fields cannot
// show.
struct Outcome {
    int calls = 0;
    bool watched = false;
    std::string advertiser;
};

class DesktopAdsTest : public ::testing::Test {
  protected:
    // Initialize must come first: an uninitialized provider reports no ad of either kind, as the
    // NotInitialized case below shows.
    DesktopAdsTest() : ads_(h_.app(), WithInterstitials()) { ads_.Initialize(); }

    // Interstitials are off in a default config, so the fixture has to switch them on.
    static DesktopAdsConfig WithInterstitials() {
        DesktopAdsConfig config;
        config.interstitialAvailable = true;
        return config;
    }

    // The returned callback writes into this fixture through its captured pointer, so it must not
    // be called after the fixture is gone.
    RewardVideoDone Record() {
        return [this](bool watched, const std::string& who) {
            ++outcome_.calls;
            outcome_.watched = watched;
            outcome_.advertiser = who;
        };
    }
    bool OverlayUp() const { return h_.IsVisible(AdOverlay::kRootName); }
    AdOverlay* Overlay() const { return h_.Get<AdOverlay>(AdOverlay::kRootName); }

    // Declared before ads_, because members are built in this order and ads_ takes the harness's
    // app in its constructor.
    Harness h_;
    DesktopAds ads_;
    Outcome outcome_;
};

// How the player treats a reward video, and what the game must hear.
struct VideoCase {
    const char* name;
    double closeAfter;  // seconds; negative: never closes
    float timeScale;
    bool watched;
};
void PrintTo(const VideoCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardVideoOutcome : public DesktopAdsTest,
                           public ::testing::WithParamInterface<VideoCase> {};

TEST_P(RewardVideoOutcome, ReportsWhetherWatchedToTheEnd) {
    const VideoCase& c = GetParam();
    // Set before the ad goes up, since this is the value the ad has to give back at the end.
    h_.app().SetTimeScale(c.timeScale);
    ads_.ShowRewardVideo(Record());
    ASSERT_TRUE(OverlayUp());
    EXPECT_EQ(h_.app().timeScale(), 0) << "the game waits behind the video";
    if (c.closeAfter >= 0) {
        h_.AdvanceSeconds(c.closeAfter);
        ASSERT_EQ(outcome_.calls, 0) << "ended before the player closed it";
        ASSERT_TRUE(h_.Click(AdOverlay::kCloseName));
    }
    // Six seconds carry an unclosed video past its end. After an early close they give a second
    // report time to show up: closed at 4.8, the clock reaches 10.8, well past the normal end, and
    // calls must still be 1.
    h_.AdvanceSeconds(6);
    EXPECT_EQ(outcome_.calls, 1);
    EXPECT_EQ(outcome_.watched, c.watched);
    EXPECT_EQ(outcome_.advertiser, "house");
    EXPECT_FALSE(OverlayUp());
    EXPECT_FALSE(ads_.showing());
    EXPECT_EQ(h_.app().timeScale(), c.timeScale) << "game time as it was before";
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardVideoOutcome,
                         ::testing::Values(VideoCase{"ClosedAtOnce", 0, 1, false},
                                           VideoCase{"ClosedJustBeforeTheEnd", 4.8, 1, false},
                                           VideoCase{"WatchedToTheEnd", -1, 1, true},
                                           // A dialog had stopped game time; it stays stopped.
                                           VideoCase{"WatchedWhileGameTimeStopped", -1, 0, true},
                                           VideoCase{"ClosedWhileGameTimeStopped", 2, 0, false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The countdown rounds the remaining time up: after 1.0 of 3 seconds it reads 2, and after 2.9 the
// last 0.1 still reads 1. At 3.1 the video has ended by itself and counts as watched.
TEST_F(DesktopAdsTest, RewardVideoEndsAfterItsSecondsAndCountsDown) {
    // Changed after Initialize and still honoured, so the length is read when the video is shown.
    ads_.config().rewardVideoSeconds = 3;
    ads_.ShowRewardVideo(Record());
    EXPECT_EQ(h_.TextOf(AdOverlay::kCountdownName), "3");
    h_.AdvanceSeconds(1.0);
    EXPECT_EQ(h_.TextOf(AdOverlay::kCountdownName), "2");
    h_.AdvanceSeconds(1.9);
    EXPECT_EQ(h_.TextOf(AdOverlay::kCountdownName), "1");
    EXPECT_EQ(outcome_.calls, 0);
    h_.AdvanceSeconds(0.2);
    EXPECT_EQ(outcome_.calls, 1);
    EXPECT_TRUE(outcome_.watched);
}

TEST_F(DesktopAdsTest, InterstitialShowsThePromotionUntilClosed) {
    ads_.config().promotionSprite = "promo_tarvio";
    int closed = 0;
    std::string who;
    ads_.ShowInterstitial([&](const std::string& advertiser) {
        ++closed;
        who = advertiser;
    });
    ASSERT_TRUE(OverlayUp());
    EXPECT_EQ(h_.Get<Image>(AdOverlay::kPictureName)->sprite(), "promo_tarvio");
    // An interstitial has no end of its own, so it has no countdown to show.
    EXPECT_FALSE(h_.Find(AdOverlay::kCountdownName));
    EXPECT_FALSE(ads_.IsInterstitialAvailable()) << "one ad at a time";
    h_.AdvanceSeconds(30);
    EXPECT_EQ(closed, 0) << "an interstitial waits for the player";
    ASSERT_TRUE(h_.Click(AdOverlay::kCloseName));
    h_.Advance();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(who, "house");
    EXPECT_FALSE(OverlayUp());
    EXPECT_TRUE(ads_.IsInterstitialAvailable());
}

TEST_F(DesktopAdsTest, OverlayCoversTheSceneAndSurvivesALoad) {
    bool sceneClicked = false;
    // The button gives the click at the origin something to hit; without the overlay above it,
    // sceneClicked would turn true.
    h_.Load("Assets/Scenes/Table.scene", [&](App& app) {
        auto& back = app.CreateObject("BackButton");
        back.AddComponent<Image>().size = {20, 20};
        back.AddComponent<Button>().AddListener([&] { sceneClicked = true; });
    });
    // The scene is both registered with its builder and listed as loadable, and is then loaded by
    // its short name, Menu.
    h_.app().RegisterScene("Assets/Scenes/Menu.scene", [](App& app) { app.CreateObject("Menu"); });
    h_.app().AddLoadableScenePath("Assets/Scenes/Menu.scene");

    int closed = 0;
    ads_.ShowInterstitial([&](const std::string&) { ++closed; });
    h_.ClickAt({0, 0});
    EXPECT_FALSE(sceneClicked) << "the backdrop swallows clicks";
    h_.app().LoadScene("Menu");
    // Gives the scene change frames to happen in, so that the overlay is checked after the old
    // scene has been replaced.
    h_.Advance(2);
    ASSERT_TRUE(OverlayUp());
    ASSERT_TRUE(h_.Click(AdOverlay::kCloseName));
    EXPECT_EQ(closed, 1);
}

TEST_F(DesktopAdsTest, AdGoesOnTopOfAnOpenDialogAndTheBackKeyClosesItFirst) {
    GameObject& dialog = h_.app().CreateObject("SettingDialog");
    int dialogBacks = 0;
    dialog.AddComponent<Panel>().onBack = [&] { ++dialogBacks; };
    int closed = 0;
    ads_.ShowInterstitial([&](const std::string&) { ++closed; });
    // The back key goes to the top panel, so the ad has to be that panel for the next press to
    // close it and leave the dialog alone.
    ASSERT_EQ(h_.app().TopPanel(), h_.Get<Panel>(AdOverlay::kRootName));
    h_.PressBack();
    h_.Advance();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(dialogBacks, 0);
    EXPECT_EQ(h_.app().TopPanel(), dialog.GetComponent<Panel>()) << "the dialog is back on top";
    h_.PressBack();
    EXPECT_EQ(dialogBacks, 1);
}

TEST_F(DesktopAdsTest, NextAdCanBeShownFromTheCallback) {
    int videos = 0;
    ads_.ShowInterstitial([&](const std::string&) {
        // Holds only if the closing ad has given up its place before it calls back; otherwise the
        // one-at-a-time rule would refuse the video here.
        ASSERT_TRUE(ads_.IsRewardVideoAvailable());
        ads_.ShowRewardVideo([&](bool, const std::string&) { ++videos; });
    });
    ASSERT_TRUE(h_.Click(AdOverlay::kCloseName));
    h_.Advance();
    EXPECT_TRUE(ads_.showing());
    h_.AdvanceSeconds(6);
    EXPECT_EQ(videos, 1);
    // The second ad must have saved the restored scale of 1. Had it started while the first still
    // held time at 0, it would have put back 0 and left the game stopped.
    EXPECT_EQ(h_.app().timeScale(), 1);
}

TEST_F(DesktopAdsTest, GameTimeStopsBehindTheAdAndResumesAfter) {
    double gameTime = 0;
    // Reads the game time inside the callback, that is at the moment of closing, before later
    // frames can move it.
    ads_.ShowInterstitial([&](const std::string&) { gameTime = h_.app().time(); });
    const double before = h_.app().time();
    h_.AdvanceSeconds(2);
    ASSERT_TRUE(h_.Click(AdOverlay::kCloseName));
    EXPECT_NEAR(gameTime, before, 1e-9);
    h_.AdvanceSeconds(1);
    // After closing, one real second is about one game second again; the tolerance leaves room for
    // whole frames.
    EXPECT_NEAR(h_.app().time() - before, 1, 0.05);
}

TEST_F(DesktopAdsTest, TimeScaleChangedDuringTheAdIsKept) {
    ads_.ShowInterstitial({});
    // The ad had set the scale to 0, so 0.5 at closing means someone else changed it meanwhile.
    // The newer value wins over the 1 saved at the start.
    h_.app().SetTimeScale(0.5f);
    ASSERT_TRUE(h_.Click(AdOverlay::kCloseName));
    EXPECT_EQ(h_.app().timeScale(), 0.5f);
}

TEST(AdOverlayTeardown, GameTimeResumesWhenTheOverlayIsRemovedUnended) {
    Harness h;
    int calls = 0;
    // Calls the overlay directly, without a provider, so the restored time scale is the overlay's
    // own work.
    AdOverlay::ShowRewardVideo(h.app(), {}, 5, [&](bool) { ++calls; });
    ASSERT_EQ(h.app().timeScale(), 0);
    // Removal is neither a close nor a full watch: the time scale comes back, but no outcome is
    // reported.
    h.app().Destroy(h.Find(AdOverlay::kRootName));
    h.Advance();
    EXPECT_EQ(h.app().timeScale(), 1);
    EXPECT_EQ(calls, 0);
}

// Every way of having no ad: the callback answers at once and nothing shows.
struct UnavailableCase {
    const char* name;
    bool initialize;
    bool interstitial;
    bool video;
    bool busy;  // another ad is up
};
void PrintTo(const UnavailableCase& c, std::ostream* os) {
    *os << c.name;
}

class NoAdAvailable : public ::testing::TestWithParam<UnavailableCase> {};

TEST_P(NoAdAvailable, AnswersAtOnceAndShowsNothing) {
    const UnavailableCase& c = GetParam();
    Harness h;
    DesktopAds ads(h.app());
    if (c.initialize) {
        ads.Initialize();
    }
    ads.config().interstitialAvailable = c.interstitial;
    ads.config().rewardVideoAvailable = c.video;
    // Needs both kinds switched on and the provider initialized, so that the ad already up is the
    // sole reason for refusing the next one.
    if (c.busy) {
        ads.ShowInterstitial({});
        ASSERT_TRUE(ads.showing());
    }
    EXPECT_FALSE(ads.IsInterstitialAvailable());
    EXPECT_FALSE(ads.IsRewardVideoAvailable());

    int closed = 0, ended = 0;
    // Starts as true, so the false checked below can only have come from the callback.
    bool watched = true;
    ads.ShowInterstitial([&](const std::string&) { ++closed; });
    ads.ShowRewardVideo([&](bool w, const std::string&) {
        ++ended;
        watched = w;
    });
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(watched);
    // The refused requests must not add a second overlay, nor take down the one that was up in the
    // busy case.
    EXPECT_EQ(h.app().FindAll(AdOverlay::kRootName).size(), c.busy ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoAdAvailable,
    ::testing::Values(UnavailableCase{"NotInitialized", false, true, true, false},
                      UnavailableCase{"SwitchedOff", true, false, false, false},
                      UnavailableCase{"AnotherAdUp", true, true, true, true}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A desktop game shows no ad the player did not ask for; the reward video stays.
TEST(DesktopAdsDefaults, OfferTheRewardVideoAndNoInterstitial) {
    Harness h;
    DesktopAds ads(h.app());
    ads.Initialize();
    EXPECT_TRUE(ads.IsRewardVideoAvailable());
    EXPECT_FALSE(ads.IsInterstitialAvailable());
    int closed = 0;
    ads.ShowInterstitial([&](const std::string&) { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ads.showing());
}

TEST(NoAdsProvider, IsInstalledByDefaultAndHasNothing) {
    EXPECT_FALSE(Ads().IsInterstitialAvailable());
    EXPECT_FALSE(Ads().IsRewardVideoAvailable());
    bool watched = true;
    Ads().ShowRewardVideo([&](bool w, const std::string&) { watched = w; });
    EXPECT_FALSE(watched);
}

// Guards nest like scopes: when the inner one ends, the outer provider answers again, and after
// the last one the default does. Each guard is declared after its provider and so is destroyed
// before it, which keeps Ads() from referring to a dead object.
TEST(InstalledAds, TheLastInstalledProviderAnswersWhileItsGuardLives) {
    Harness h;
    DesktopAds outer(h.app());
    {
        NUX::CORE::Installed<AdsProvider> outerInstalled(outer);
        EXPECT_EQ(&Ads(), &outer);
        {
            DesktopAds inner(h.app());
            NUX::CORE::Installed<AdsProvider> innerInstalled(inner);
            EXPECT_EQ(&Ads(), &inner);
        }
        EXPECT_EQ(&Ads(), &outer);
    }
    EXPECT_NE(&Ads(), &outer);
    EXPECT_FALSE(Ads().IsRewardVideoAvailable());
}

TEST_F(DesktopAdsTest, BannerShowsOnceAndHides) {
    ads_.ShowBanner(BannerPosition::Bottom, BannerType::Standard);
    ads_.ShowBanner(BannerPosition::Bottom, BannerType::Standard);
    h_.Advance();
    ASSERT_EQ(h_.app().FindAll(DesktopAds::kBannerName).size(), 1u);
    // The banner's centre lies below -4 in world units, which is how the Bottom position is
    // recognized here.
    EXPECT_LT(h_.Find(DesktopAds::kBannerName)->WorldPosition().y, -4);
    ads_.HideBanner();
    h_.Advance();
    EXPECT_FALSE(h_.Find(DesktopAds::kBannerName));
}

}  // namespace
}  // namespace engine
