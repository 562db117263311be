#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/io/IOManager.h"
#include "engine/ads/AdsProvider.h"
#include "engine/desktop/HeadlessRuntime.h"
#include "game/services/ZANAdsManager.h"
#include "game/services/ZANSoundManager.h"
#include "game/state/ZANChipManager.h"
#include "game/state/ZANConfig.h"
#include "game/state/ZANGameManager.h"
#include "game/table/GamePlayScene.h"
#include "game/table/TableScenes.h"
#include "game/table/ZANGamePlay.h"
#include "game/ui/Widgets.h"
#include "tests/support/Cards.h"
#include "tests/support/GameBundles.h"
#include "tests/support/TableSession.h"

namespace NUX::TARVIO::testing {

// The deal most table tests play: the player's hand, in deal order, already
// sits correctly (a pair of Aces back, of eights middle, of threes front); the
// robots hold the rest of the deck.
struct PlacedDeal {
    const char* player = "As Ah Kd Qc 9s 8h 8d 6c 5s 4h 3d 3c 2s";
    const char* left = "Ks Kh Jd 10c 9h 7s 7d 6h 5c 4s 4d 3h 2c";
    const char* top = "Ac Qs Qh Jc 10s 10h 9d 8c 7h 6s 5h 4c 2d";
    const char* right = "Ad Kc Qd Js Jh 10d 9c 8s 7c 6d 5d 3s 2h";
};
inline constexpr PlacedDeal kPlacedDeal{};

// An ads provider that always has an interstitial and counts them.
struct CountingAds : engine::AdsProvider {
    int interstitials = 0;
    void Initialize() override {}
    void ShowBanner(engine::BannerPosition, engine::BannerType) override {}
    void HideBanner() override {}
    bool IsInterstitialAvailable() override { return true; }
    void ShowInterstitial(engine::InterstitialClosed closed) override {
        ++interstitials;
        if (closed) {
            closed("test");
        }
    }
    bool IsRewardVideoAvailable() override { return false; }
    void ShowRewardVideo(engine::RewardVideoDone done) override {
        if (done) {
            done(false, "test");
        }
    }
};

// The table scene over the real bundles in a headless runtime with a fixed
// seed and clock, after the menu's table choice: a stake, three robots with
// their chips, the player's first 1000 chips. Draws only when $NUX_SHOT_DIR
// asks for pictures. A test may put a deal of its own in place (a saved match,
// which the table resumes) before it loads the table.
class TableFixture : public ::testing::Test {
  protected:
    using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;

    void SetUp() override { Boot(!ShotPath("probe").empty()); }
    void TearDown() override { Shutdown(); }

    // A runtime over `store` (a relaunch keeps it), else over a fresh one.
    void Boot(bool draw, std::uint64_t seed = 0x7AB1E, engine::MemoryPreferences* store = nullptr) {
        engine::HeadlessOptions options;
        options.draw = draw;
        options.seed = seed;
        options.preferences = store;
        rt_ = std::make_unique<engine::HeadlessRuntime>(options);
        ASSERT_EQ(LoadGameBundles(*rt_), "");
        PrepareTable(rt_->app(), 100);
        manager_ = ZANGameManager::instance.get();
        sound_ = ZANSoundManager::instance.get();
    }

    void Shutdown() { rt_.reset(); }

    // What the table choice does before a new match from the menu (again).
    void ChooseTable(std::int64_t stake) {
        manager_->_RandomBotFirstTime();
        manager_->_SetMoneyBetting(stake);
        manager_->_RandomChipFirstTimeForBot();
    }

    void SaveDeal(const std::vector<int>& cards, std::int64_t stake) {
        testing::SaveDeal(cards, stake);
    }
    // Four hands written as card tokens, 13 each: player, left, top, right.
    void SaveHands(const std::string& player, const std::string& left, const std::string& top,
                   const std::string& right, std::int64_t stake) {
        std::vector<int> cards;
        for (const std::string* hand : {&player, &left, &top, &right}) {
            const std::vector<int> h = testcards::Indexes(*hand);
            EXPECT_EQ(h.size(), 13u) << *hand;
            cards.insert(cards.end(), h.begin(), h.end());
        }
        SaveDeal(cards, stake);
    }

    // The player's hand as written (deal order is the panel's first order);
    // the other 39 cards go round the robots in ascending index.
    void SavePlayerHand(const std::string& player, std::int64_t stake) {
        const std::vector<int> cards = testcards::Indexes(player);
        EXPECT_EQ(cards.size(), 13u) << player;
        SaveDeal(DealTheRest(cards, 3), stake);
    }

    // Player and robot 1 as written; the other 26 cards go round robots 2 and 3.
    void SaveTwoHands(const std::string& player, const std::string& robot, std::int64_t stake) {
        std::vector<int> cards = testcards::Indexes(player);
        const std::vector<int> r = testcards::Indexes(robot);
        cards.insert(cards.end(), r.begin(), r.end());
        ASSERT_EQ(cards.size(), 26u);
        SaveDeal(DealTheRest(cards, 2), stake);
    }
    // Loads the table scene and runs its first frame.
    void LoadTable() {
        ASSERT_TRUE(h().Load(kGamePlayScenePath));
        table_ = ZANGamePlay::instance.get();
        ASSERT_NE(table_, nullptr);
    }

    // Runs frames until the panel is open (or the player's rows are on the
    // table for a special hand), the robots arranged.
    void UntilArranging() {
        ASSERT_TRUE(h().AdvanceUntil(
            [this] { return IsShown("GroupCardPanel") || IsShown("GroupDoneButton"); }, 600));
        h().AdvanceSeconds(0.5);
    }

    // Confirms the panel (if open) and then the rows on the table, mis-set
    // or not (the prompt's "Play anyway").
    void Confirm() {
        if (IsShown("GroupCardPanel")) {
            ASSERT_TRUE(h().Click("GroupCardDoneButton"));
        }
        ASSERT_TRUE(h().Click("GroupDoneButton"));
        if (IsShown("MisSetDialog")) {
            ASSERT_TRUE(h().Click("MisSetPlayAnyway"));
        }
    }

    // Runs frames until the continue button shows.
    void UntilSettled() {
        ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("ContinueButton"); }, 1200));
    }

    bool IsShown(const std::string& name) { return h().IsVisible(name); }

    // Saves a picture of the next frame when $NUX_SHOT_DIR asks for one.
    void Shot(const std::string& name) {
        const std::string path = ShotPath(name);
        if (!path.empty()) {
            h().Advance(1);
            EXPECT_TRUE(rt_->SaveFramePng(path)) << path;
        }
    }

    // Drags panel card `from` onto the world point `to`.
    void DragPanelCard(int from, engine::Vec2 to) {
        ASSERT_TRUE(h().Drag("PanelCard" + std::to_string(from), to, 8));
    }
    engine::Vec2 PanelCardAt(int position) {
        const engine::Vec3 p = h().Find("PanelCard" + std::to_string(position))->WorldPosition();
        return {p.x, p.y};
    }

    engine::Harness& h() { return rt_->harness(); }
    engine::App& app() { return rt_->app(); }
    CORE::IOManager& io() { return CORE::IOManager::Instance(); }

    std::unique_ptr<engine::HeadlessRuntime> rt_;
    ZANGameManager* manager_ = nullptr;
    ZANSoundManager* sound_ = nullptr;
    ZANGamePlay* table_ = nullptr;
};

}  // namespace NUX::TARVIO::testing
