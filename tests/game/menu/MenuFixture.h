#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/io/IOManager.h"
#include "engine/desktop/HeadlessRuntime.h"
#include "engine/runtime/Graphic.h"
#include "engine/services/MemoryPreferences.h"
#include "engine/services/OpenUrl.h"
#include "game/app/GameScenes.h"
#include "game/menu/MenuScene.h"
#include "game/menu/ZANMainMenu.h"
#include "game/services/ZANAdsManager.h"
#include "game/services/ZANSoundManager.h"
#include "game/state/ZANChipManager.h"
#include "game/state/ZANGameManager.h"
#include "tests/support/GameBundles.h"
#include "tests/support/StartupRun.h"

namespace NUX::TARVIO::testing {

// A store in memory that keeps a copy of what each save wrote, keeps damaged
// records aside in memory, and fails its saves when told to.
class RecordingPreferences : public engine::MemoryPreferences {
  public:
    bool Save() override {
        if (failSaves) {
            return false;
        }
        saved.push_back(values_);
        return true;
    }
    std::string LastSaveError() const override { return failSaves ? "no room" : ""; }
    bool LastSaveFoundDiskFull() const override { return failSaves && diskFull; }
    std::string KeepAside(const std::string& kind, const std::string& text) override {
        keptAside.emplace_back(kind, text);
        return "prefs.json.damaged-" + kind + "-T";
    }

    std::vector<engine::PreferenceMap> saved;
    std::vector<std::pair<std::string, std::string>> keptAside;  // kind, text
    bool failSaves = false;
    bool diskFull = true;
};

// The game as a player meets it, headless: each Launch is a start of the
// program on the same preferences store (what the last one saved): the
// start-up scene on the build's real bundles, then the menu it loads. The
// clock is fixed; the first launch starts on a morning.
class MenuFixture : public ::testing::Test {
  protected:
    static constexpr std::int64_t kSecond = 10'000'000;
    // 2026-03-05 09:30:00 local.
    static constexpr std::int64_t kMorning =
        engine::kUnixEpochTicks + (1772668800LL + 9 * 3600 + 30 * 60) * kSecond;

    // No test opens a browser: addresses go to a program that does nothing.
    void SetUp() override { engine::SetUrlOpenerForTest("/bin/true"); }
    void TearDown() override {
        rt_.reset();
        engine::SetUrlOpenerForTest("");
    }

    // Starts the game at `ticks` (local time) and opens the menu.
    void Launch(std::int64_t ticks = kMorning, engine::DesktopAdsConfig ads = {}) {
        rt_.reset();
        engine::HeadlessOptions o;
        o.draw = !ShotPath("probe").empty();
        o.width = width_;
        o.height = height_;
        o.startTicks = ticks;
        o.preferences = &store_;
        o.ads = std::move(ads);
        o.appDataFolder = BuildAppDataFolder();
        rt_ = std::make_unique<engine::HeadlessRuntime>(o);
        engine::App& app = rt_->app();
        StartupServices startup;
        startup.folders = BundleFolders::ForThisMachine();
        RegisterGameScenes(app, startup);
        LoadFirstScene(app);
        // The start-up picture shows for three seconds, then the menu.
        ASSERT_TRUE(h().AdvanceUntil([&app] { return app.activeScene() == "Menu"; }, 600));
        h().Advance(2);
    }

    // Quits (saving as the menu does) and starts again `seconds` later.
    void Relaunch(double seconds, engine::DesktopAdsConfig ads = {}) {
        CORE::IOManager::Instance().SaveAll();
        const std::int64_t next =
            rt_->app().LocalNowTicks() + static_cast<std::int64_t>(seconds * kSecond);
        Launch(next, std::move(ads));
    }

    engine::Harness& h() { return rt_->harness(); }
    engine::App& app() { return rt_->app(); }
    ZANMainMenu& menu() { return *ZANMainMenu::instance.get(); }
    ZANGameManager& gm() { return *ZANGameManager::instance.get(); }
    std::int64_t Balance() { return ZANChipManager::_GetChipPlayer(0); }
    CORE::IOManager& io() { return CORE::IOManager::Instance(); }

    // What a click at the centre of the shown object `name` would reach
    // instead of it: empty when the object itself (or a child) takes it.
    std::string CoveredBy(const std::string& name) {
        engine::GameObject* o = h().Find(name);
        if (o == nullptr || !o->activeInHierarchy()) {
            return name + " is not shown";
        }
        const engine::Vec3 at = o->WorldPosition();
        const engine::Graphic* top = app().HitTest({at.x, at.y});
        for (const engine::GameObject* g = top ? &top->gameObject() : nullptr; g; g = g->parent()) {
            if (g == o) {
                return "";
            }
        }
        return top ? top->gameObject().Path() : std::string("nothing");
    }

    // Clicks an object as a player would: it must be visible and on top at
    // its centre (not under a dialog or another widget).
    void Press(const std::string& name) {
        const std::string cover = CoveredBy(name);
        ASSERT_EQ(cover, "") << name << " is covered";
        ASSERT_TRUE(h().Click(name)) << name;
    }

    // Saves the next frame when $NUX_SHOT_DIR asks for pictures.
    void Shot(const std::string& name) {
        h().Advance(1);
        const std::string path = ShotPath(name);
        if (!path.empty()) {
            EXPECT_TRUE(rt_->SaveFramePng(path)) << path;
        }
    }

    int width_ = 1280, height_ = 720;  // the window, in pixels
    RecordingPreferences store_;
    std::unique_ptr<engine::HeadlessRuntime> rt_;
};

}  // namespace NUX::TARVIO::testing
