#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/desktop/HeadlessRuntime.h"
#include "game/ui/Widgets.h"
#include "tests/support/GameBundles.h"

namespace NUX::TARVIO::testing {

// A headless runtime drawing with the software renderer over the real
// bundles (drawing only when $NUX_SHOT_DIR asks for pictures), for the shared dialogs: a test
// builds its widgets on a blank scene and may save what it shows ($NUX_SHOT_DIR).
class UiFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // Drawing costs a few milliseconds a frame: only when pictures are wanted.
        engine::HeadlessOptions options;
        options.draw = !ShotPath("probe").empty();
        rt_ = std::make_unique<engine::HeadlessRuntime>(options);
        const std::string failed = LoadGameBundles(*rt_);
        ASSERT_EQ(failed, "");
    }
    void TearDown() override { rt_.reset(); }

    // Loads a scene whose builder puts the menu's background under `build`.
    void Build(const std::function<void(engine::App&, engine::GameObject&)>& build) {
        rt_->app().RegisterScene("scenes/UiProbe.scene", [build](engine::App& app) {
            engine::GameObject& canvas = ui::Node(app, nullptr, "Canvas");
            ui::Picture(app, &canvas, "Background", "menu_background", {}, {17.78f, 10});
            build(app, canvas);
        });
        ASSERT_TRUE(rt_->harness().Load("scenes/UiProbe.scene"));
    }

    // Saves the next frame when screenshots are asked for.
    void Shot(const std::string& name) {
        rt_->harness().Advance(1);
        const std::string path = ShotPath(name);
        if (!path.empty()) {
            EXPECT_TRUE(rt_->SaveFramePng(path)) << path;
        }
    }

    engine::Harness& h() { return rt_->harness(); }
    engine::App& app() { return rt_->app(); }

    std::unique_ptr<engine::HeadlessRuntime> rt_;
};

}  // namespace NUX::TARVIO::testing
