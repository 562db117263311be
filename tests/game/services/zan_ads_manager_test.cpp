/*
 * Drives ZANAdsManager through whatever engine::AdsProvider is installed and checks what it asks
 * of the provider and what it passes on. With RecordingAds the manager's calls are counted and the
 * ad stays open until the test calls the stored callback. The outcome then travels through the
 * static EventRewardComplete to the listeners. The later tests install engine::DesktopAds instead,
 * so that the overlay, the time scale and the chip balance take part as well.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ads/AdOverlay.h"
#include "engine/ads/DesktopAds.h"
#include "game/services/RewardVideoChips.h"
#include "game/services/ZANAdsManager.h"
#include "game/state/ZANChipManager.h"
#include "tests/game/services/AppFixture.h"

namespace NUX::TARVIO {
namespace {

// Records what the manager asks of the provider; the test ends the ads.
class RecordingAds : public engine::AdsProvider {
  public:
    // A count rather than a flag, so that a second start by a duplicate manager would show.
    void Initialize() override { ++initialized; }
    void ShowBanner(engine::BannerPosition position, engine::BannerType) override {
        banner = position == engine::BannerPosition::Bottom ? "bottom" : "top";
    }
    void HideBanner() override { banner = "hidden"; }
    bool IsInterstitialAvailable() override { return interstitialAvailable; }
    void ShowInterstitial(engine::InterstitialClosed c) override {
        ++interstitials;
        // Kept and not called: the ad counts as open until the test calls `closed` itself. The
        // same holds for `done` below.
        closed = std::move(c);
    }
    bool IsRewardVideoAvailable() override { return videoAvailable; }
    void ShowRewardVideo(engine::RewardVideoDone d) override {
        ++videos;
        done = std::move(d);
    }

    int initialized = 0, interstitials = 0, videos = 0;
    bool interstitialAvailable = true, videoAvailable = true;
    std::string banner;
    engine::InterstitialClosed closed;
    engine::RewardVideoDone done;
};

class ZANAdsManagerTest : public testing::AppFixture {
  protected:
    // A scene holding an ads manager, as the start-up scene does.
    ZANAdsManager& LoadWithManager(const std::string& scene) {
        h_.Load("Assets/Scenes/" + scene + ".scene", [](engine::App& app) {
            app.CreateObject("AdsManager").AddComponent<ZANAdsManager>();
        });
        // After a second load this is the surviving first manager, not the component just added.
        return *ZANAdsManager::Instance.get();
    }

    // Listens as the menu does and records every outcome, until the test ends.
    void Listen() {
        // The handle unsubscribes when it is destroyed, which matters because the event is static
        // and would otherwise carry this listener into the next test.
        listening_ =
            ZANAdsManager::EventRewardComplete.Scoped([this](bool v) { heard_.push_back(v); });
    }

    RecordingAds ads_;
    // Declared after ads_, so it is destroyed first and the provider slot lets go of ads_ while
    // the object still exists.
    NUX::CORE::Installed<engine::AdsProvider> adsInstalled_{ads_};
    std::vector<bool> heard_;
    // Last member, so the subscription ends before heard_, which its listener writes to, is
    // destroyed.
    RewardCompleteEvent::Subscription listening_;
};

TEST_F(ZANAdsManagerTest, SurvivesScenesAndStartsTheProviderOnce) {
    ZANAdsManager& first = LoadWithManager("Loading");
    EXPECT_EQ(ads_.initialized, 1);
    LoadWithManager("Loading");  // a reload makes a duplicate
    // The managers are counted a frame after the reload; by then only the first is left.
    h_.Advance();
    EXPECT_EQ(ZANAdsManager::Instance.get(), &first);
    EXPECT_EQ(h_.app().FindComponents<ZANAdsManager>().size(), 1u);
    EXPECT_EQ(ads_.initialized, 1) << "a duplicate does not start the provider again";
}

TEST_F(ZANAdsManagerTest, InterstitialOnlyWhenAvailable) {
    ZANAdsManager& manager = LoadWithManager("Loading");
    manager.ShowInterstitial();
    EXPECT_EQ(ads_.interstitials, 1);
    ads_.closed("someone");  // the closed callback does nothing further
    ads_.interstitialAvailable = false;
    manager.ShowInterstitial();
    EXPECT_EQ(ads_.interstitials, 1);
}

TEST_F(ZANAdsManagerTest, UnavailableVideoLeavesIsHadAdsFalseAndRaisesNothing) {
    ZANAdsManager& manager = LoadWithManager("Loading");
    Listen();
    // Starts as true, so the false below can only come from the refused request.
    manager.isHadAds = true;
    ads_.videoAvailable = false;
    manager.ShowRewardBasedVideo();
    EXPECT_FALSE(manager.isHadAds);
    EXPECT_EQ(ads_.videos, 0);
    EXPECT_TRUE(heard_.empty());
}

TEST_F(ZANAdsManagerTest, VideoOutcomeReachesEveryListener) {
    ZANAdsManager& manager = LoadWithManager("Loading");
    Listen();
    manager.ShowRewardBasedVideo();
    EXPECT_TRUE(manager.isHadAds) << "set before the video ends";
    EXPECT_TRUE(heard_.empty());
    // A refused reward is an outcome too: listeners hear false, and the next video can be asked
    // for afterwards.
    ads_.done(false, "someone");
    manager.ShowRewardBasedVideo();
    ads_.done(true, "someone");
    EXPECT_EQ(heard_, (std::vector<bool>{false, true}));
}

TEST_F(ZANAdsManagerTest, ListenersKeepAcrossScenesUntilTheyLeave) {
    ZANAdsManager& manager = LoadWithManager("Loading");
    std::vector<int> order;
    RewardCompleteEvent& event = ZANAdsManager::EventRewardComplete;
    // Captured by reference and filled in only after the first listener exists, so the event must
    // not be raised before the second one has subscribed.
    RewardCompleteEvent::Id second = 0;
    // The first listener removes the second while the event runs: the
    // second still hears this outcome, not the next.
    const auto first = event.Scoped([&](bool) {
        order.push_back(1);
        // Runs again on the second outcome with an id that is already gone, which must leave the
        // other listeners alone.
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&](bool) { order.push_back(2); });
    h_.app().RegisterScene("Assets/Scenes/Menu.scene", [](engine::App&) {});
    h_.app().AddLoadableScenePath("Assets/Scenes/Menu.scene");
    h_.app().LoadScene("Menu");
    h_.Advance();
    // The Menu scene creates no manager, so this call also relies on the one from Loading being
    // alive.
    manager.ShowRewardBasedVideo();
    ads_.done(true, "");
    manager.ShowRewardBasedVideo();
    ads_.done(true, "");
    // The first outcome adds 1 and 2, the second adds only 1.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(event.Count(), 1u) << "only the scoped first one is left";
}

TEST_F(ZANAdsManagerTest, BannerAtTheBottom) {
    ZANAdsManager& manager = LoadWithManager("Loading");
    manager.ShowBanner();
    EXPECT_EQ(ads_.banner, "bottom");
    manager.HideBanner();
    EXPECT_EQ(ads_.banner, "hidden");
}

// Leaving the table: the interstitial covers the load of the menu and the
// menu waits behind it; with no interstitial the menu simply comes.
TEST_F(ZANAdsManagerTest, DesktopInterstitialOnLeavingTheTable) {
    for (bool available : {true, false}) {
        engine::DesktopAds desktop(h_.app());
        desktop.config().interstitialAvailable = available;
        // Takes the provider slot over from RecordingAds for one pass and gives it back at the end
        // of the loop body.
        NUX::CORE::Installed<engine::AdsProvider> installed(desktop);
        ZANAdsManager& manager = LoadWithManager("Loading");
        // On the second pass the manager from the first is still alive and the new one is a
        // duplicate, which starts no provider, so this fresh DesktopAds is started by hand.
        desktop.Initialize();
        h_.app().RegisterScene("Assets/Scenes/Menu.scene",
                               [](engine::App& app) { app.CreateObject("MenuRoot"); });
        h_.app().AddLoadableScenePath("Assets/Scenes/Menu.scene");

        manager.ShowInterstitial();
        h_.app().LoadScene("Menu");
        // The scene must load even while the interstitial holds the time scale at 0.
        h_.Advance(3);
        EXPECT_TRUE(h_.IsVisible("MenuRoot"));
        EXPECT_EQ(h_.IsVisible(engine::AdOverlay::kRootName), available);
        EXPECT_EQ(h_.app().timeScale(), available ? 0 : 1);
        if (available) {
            ASSERT_TRUE(h_.Click(engine::AdOverlay::kCloseName));
            h_.Advance();
            EXPECT_FALSE(h_.IsVisible(engine::AdOverlay::kRootName));
            EXPECT_EQ(h_.app().timeScale(), 1);
        }
    }
}

// The whole path on the desktop ads: the menu's listener grants the chips.
struct ChipCase {
    const char* name;
    bool available;
    double closeAfter;  // seconds; negative: watched to the end
    bool hadAds;
    std::int64_t chips;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChipCase; failures then print the case name instead of raw bytes.
void PrintTo(const ChipCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardVideoChips : public testing::AppFixture,
                         public ::testing::WithParamInterface<ChipCase> {};

TEST_P(RewardVideoChips, OnlyAWatchedVideoGivesChips) {
    const ChipCase& c = GetParam();
    engine::DesktopAds ads(h_.app());
    ads.config().rewardVideoAvailable = c.available;
    NUX::CORE::Installed<engine::AdsProvider> installed(ads);
    // Gives player 0 the 1000 chips that the sums below start from.
    ZANChipManager::_FirstTimeReiceveChip();
    ASSERT_EQ(ZANChipManager::_GetChipPlayer(0), 1000);

    h_.Load("Assets/Scenes/Loading.scene",
            [](engine::App& app) { app.CreateObject("AdsManager").AddComponent<ZANAdsManager>(); });
    std::vector<std::int64_t> granted;
    auto listening = ZANAdsManager::EventRewardComplete.Scoped(
        [&](bool value) { granted.push_back(GrantRewardVideoChips(value)); });

    ZANAdsManager& manager = *ZANAdsManager::Instance.get();
    manager.ShowRewardBasedVideo();
    EXPECT_EQ(manager.isHadAds, c.hadAds);
    if (c.closeAfter >= 0) {
        h_.AdvanceSeconds(c.closeAfter);
        ASSERT_TRUE(h_.Click(engine::AdOverlay::kCloseName));
    }
    // Long enough for a watched video to end. After an early close it shows that no second outcome
    // follows.
    h_.AdvanceSeconds(6);
    listening.reset();

    // ClosedEarly has one entry as well: the event is raised with false and the grant adds 0, so
    // the balance stays at 1000, against 1200 for Watched.
    EXPECT_EQ(granted.size(), c.hadAds ? 1u : 0u);
    EXPECT_EQ(ZANChipManager::_GetChipPlayer(0), 1000 + c.chips);
    // Saved, not only cached: a new launch on the same store finds them.
    NUX::CORE::Installed<NUX::CORE::PreferencesStore> relaunch(h_.preferences());
    EXPECT_EQ(ZANChipManager::_GetChipPlayer(0), 1000 + c.chips);
}

// The names become part of the test names, so each must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RewardVideoChips,
                         ::testing::Values(ChipCase{"Watched", true, -1, true, 200},
                                           ChipCase{"ClosedEarly", true, 2, true, 0},
                                           ChipCase{"NoVideo", false, -1, false, 0}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace NUX::TARVIO
