// The menu scene in the game's real window at 1280x720, on the real bundles
// (run it under a display: bench/run_menu_xvfb.sh), with the daily panel open
// and its countdown running, or its light ray turning:
//   BM_MenuFrame  one drawn frame (the window asked for a redraw);
//   BM_MenuIdle   the game's own loop for a few seconds, as a player leaves it.
// Both report the whole process's CPU (every thread, the GL rasteriser's
// included) beside the main thread's, per frame and in percent of one core,
// and the frames run and presented a second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "bench/LoopMeter.h"
#include "core/io/IOManager.h"
#include "engine/desktop/DesktopRuntime.h"
#include "engine/runtime/Button.h"
#include "game/menu/MenuScene.h"
#include "game/menu/ZANMainMenu.h"
#include "game/services/ZANAdsManager.h"
#include "game/services/ZANSoundManager.h"
#include "game/state/ZANGameManager.h"
#include "tests/support/GameBundles.h"

namespace {

// The menu in a window with the daily panel open; `waiting` claims the gift
// first, so that only the countdown moves. Without vsync a frame is timed,
// not the display. Null (and the state skipped) when it cannot start.
std::unique_ptr<engine::DesktopRuntime> OpenMenu(benchmark::State& state, bool waiting,
                                                 bool vsync) {
    engine::DesktopOptions options;
    options.window.title = "Tarvio menu bench";
    options.window.width = 1280;
    options.window.height = 720;
    options.renderer.vsync = vsync;
    options.preferencesFile = std::filesystem::temp_directory_path() / "tarvio_menu_bench.json";
    std::filesystem::remove(options.preferencesFile);
    auto rt = std::make_unique<engine::DesktopRuntime>(options);
    rt->SetSaveOnExit(false);
    const std::string failed = NUX::TARVIO::testing::LoadGameBundles(
        [&rt](std::vector<std::uint8_t> bytes) { return rt->AddBundle(std::move(bytes)); });
    if (!failed.empty()) {
        state.SkipWithError(failed.c_str());
        return nullptr;
    }
    engine::App& app = rt->app();
    app.CreatePersistent<NUX::TARVIO::ZANGameManager>("ZANGameManager");
    app.CreatePersistent<NUX::TARVIO::ZANSoundManager>("ZANSoundManager").bundles = &rt->bundles();
    app.CreatePersistent<NUX::TARVIO::ZANAdsManager>("ZANAdsManager");
    app.RegisterScene(NUX::TARVIO::kMenuScenePath, NUX::TARVIO::BuildMenu);
    app.AddLoadableScenePath(NUX::TARVIO::kMenuScenePath);
    app.LoadScene("Menu");
    for (int i = 0; i < 3; ++i) {
        rt->RunFrame();
    }
    NUX::TARVIO::ZANMainMenu* menu = NUX::TARVIO::ZANMainMenu::instance.get();
    if (menu == nullptr) {
        state.SkipWithError("no menu");
        return nullptr;
    }
    if (waiting) {
        menu->_ReceiveDailyRewardButton();  // the countdown runs from here
    }
    for (int i = 0; i < 30; ++i) {  // texts cached, atlas pages filled
        rt->RunFrame();
    }
    state.SetLabel(waiting ? "daily panel, countdown running" : "daily panel, light ray turning");
    return rt;
}

// As when the window is uncovered: the whole frame is drawn again.
void AskForRedraw(engine::DesktopRuntime& rt) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_EXPOSED;
    event.window.windowID = SDL_GetWindowID(rt.window().Handle());
    SDL_PushEvent(&event);
}

void BM_MenuFrame(benchmark::State& state) {
    const auto rt = OpenMenu(state, state.range(0) != 0, false);
    if (!rt) {
        return;
    }
    bench::LoopFigures total;
    for (auto _ : state) {
        AskForRedraw(*rt);
        total += bench::Measure(rt->app(), [&rt] { rt->RunFrame(); });
    }
    bench::Report(state, total);
}
BENCHMARK(BM_MenuFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_MenuIdle(benchmark::State& state) {
    if (const auto rt = OpenMenu(state, state.range(0) != 0, true)) {
        bench::LeaveAlone(state, *rt, 3);
    }
}
BENCHMARK(BM_MenuIdle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
