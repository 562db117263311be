// One frame of the menu scene in the game's real window at 1280x720, on the
// real bundles: the daily panel open with its countdown running, or with its
// light ray turning. Run it under a display (bench/run_menu_xvfb.sh); the
// CPU column is the main thread's own time per frame, which leaves out the
// rasteriser threads of a software OpenGL.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "core/io/IOManager.h"
#include "engine/desktop/DesktopRuntime.h"
#include "engine/runtime/Button.h"
#include "game/app/ZANAdsManager.h"
#include "game/menu/MenuScene.h"
#include "game/menu/ZANMainMenu.h"
#include "game/menu/ZANSoundManager.h"
#include "game/state/ZANGameManager.h"
#include "tests/support/GameBundles.h"

namespace {

void BM_MenuFrame(benchmark::State& state) {
    const bool waiting = state.range(0) != 0;
    engine::DesktopOptions options;
    options.window.title = "Tarvio menu bench";
    options.window.width = 1280;
    options.window.height = 720;
    options.renderer.vsync = false;  // time the frame, not the display
    options.preferencesFile = std::filesystem::temp_directory_path() / "tarvio_menu_bench.json";
    std::filesystem::remove(options.preferencesFile);
    engine::DesktopRuntime rt(options);
    const std::string failed = NUX::TARVIO::testing::LoadGameBundles(
        [&rt](std::vector<std::uint8_t> bytes) { return rt.AddBundle(std::move(bytes)); });
    if (!failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
    }
    engine::App& app = rt.app();
    app.CreatePersistent<NUX::TARVIO::ZANGameManager>("ZANGameManager");
    app.CreatePersistent<NUX::TARVIO::ZANSoundManager>("ZANSoundManager").bundles = &rt.bundles();
    app.CreatePersistent<NUX::TARVIO::ZANAdsManager>("ZANAdsManager");
    app.RegisterScene(NUX::TARVIO::kMenuScenePath, NUX::TARVIO::BuildMenu);
    app.AddLoadableScenePath(NUX::TARVIO::kMenuScenePath);
    app.LoadScene("Menu");
    for (int i = 0; i < 3; ++i) {
        rt.RunFrame();
    }
    NUX::TARVIO::ZANMainMenu* menu = NUX::TARVIO::ZANMainMenu::instance.get();
    if (menu == nullptr) {
        state.SkipWithError("no menu");
        return;
    }
    if (waiting) {
        menu->_ReceiveDailyRewardButton();  // the countdown runs from here
    }
    for (int i = 0; i < 30; ++i) {  // texts cached, atlas pages filled
        rt.RunFrame();
    }
    for (auto _ : state) {
        rt.RunFrame();
    }
    state.SetLabel(waiting ? "daily panel, countdown running" : "daily panel, light ray turning");
    std::filesystem::remove(options.preferencesFile);
}
BENCHMARK(BM_MenuFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
