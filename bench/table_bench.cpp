// The table scene's frame: headless without drawing, and in a real window
// (run it under Xvfb: bench/run_table_xvfb.sh) with the arrangement panel open,
// a card being dragged (one drawn frame) or nothing touched (the game's own
// loop for a few seconds); the window figures are the whole process's CPU
// (every thread) beside the main thread's, per frame and in percent of one
// core, and the frames run and presented a second. Also the longest frame of
// whole matches (deal, split, robots' search, showdown).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "bench/LoopMeter.h"
#include "engine/desktop/DesktopRuntime.h"
#include "engine/desktop/HeadlessRuntime.h"
#include "game/state/ZANChipManager.h"
#include "game/table/TableScenes.h"
#include "game/table/ZANGamePlay.h"
#include "tests/support/GameBundles.h"
#include "tests/support/TableSession.h"

namespace {

using namespace NUX::TARVIO;

// The menu's part: the surviving objects and a table chosen, then the table,
// at a stake the player can always afford.
void SitDown(engine::App& app) {
    NUX::TARVIO::testing::PrepareTable(app, 100);
    ZANChipManager::_SetChipPlayer(0, 1'000'000'000);
    app.LoadScene(PlaySceneName());
}

// A headless runtime without drawing on the build's bundles, sat at a table.
std::unique_ptr<engine::HeadlessRuntime> HeadlessTable(std::uint64_t seed) {
    engine::HeadlessOptions options;
    options.draw = false;
    options.seed = seed;
    auto rt = std::make_unique<engine::HeadlessRuntime>(options);
    if (!NUX::TARVIO::testing::LoadGameBundles(*rt).empty()) {
        return nullptr;
    }
    SitDown(rt->app());
    return rt;
}

bool PanelOpen() {
    const ZANGamePlay* t = ZANGamePlay::instance.get();
    return t != nullptr && t->groupCardPanel != nullptr && t->groupCardPanel->activeInHierarchy();
}

// Headless, no drawing: the panel open and a card dragged back and forth.
void BM_TableFrameHeadless(benchmark::State& state) {
    const auto rt = HeadlessTable(0x5EED);
    if (!rt) {
        state.SkipWithError("no bundles");
        return;
    }
    engine::Harness& h = rt->harness();
    h.AdvanceUntil(PanelOpen, 600);
    const engine::Vec3 home = ZANGamePlay::instance->cardInPanel[10]->gameObject().WorldPosition();
    h.PressAt({home.x, home.y});
    int step = 0;
    for (auto _ : state) {
        const float dx = 2.0f * std::sin(0.05f * static_cast<float>(step++));
        h.MoveTo({home.x + dx, home.y - 0.5f});
    }
    h.ReleaseAt({home.x, home.y});
}
BENCHMARK(BM_TableFrameHeadless)->Unit(benchmark::kMicrosecond);

// A real window (Xvfb), 1280x720, sat at the table with the panel open; null
// (and the state skipped) when it cannot start. Without vsync a frame is
// timed, not the display.
std::unique_ptr<engine::DesktopRuntime> PanelWindow(benchmark::State& state, bool vsync) {
    std::unique_ptr<engine::DesktopRuntime> rt;
    try {
        engine::DesktopOptions options;
        options.window.width = 1280;
        options.window.height = 720;
        options.renderer.vsync = vsync;
        options.randomSeed = 0x7AB1E;
        options.preferencesFile = std::filesystem::temp_directory_path() / "table_bench_prefs.json";
        std::filesystem::remove(options.preferencesFile);
        rt = std::make_unique<engine::DesktopRuntime>(options);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
    rt->SetSaveOnExit(false);
    if (!NUX::TARVIO::testing::LoadGameBundles([&rt](std::vector<std::uint8_t> bytes) {
             return rt->AddBundle(std::move(bytes));
         }).empty()) {
        state.SkipWithError("no bundles");
        return nullptr;
    }
    SitDown(rt->app());
    // The deal takes its seconds of real time, however fast frames go.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!PanelOpen() && std::chrono::steady_clock::now() < limit) {
        rt->RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    if (!PanelOpen()) {
        state.SkipWithError("the panel did not open");
        return nullptr;
    }
    for (int i = 0; i < 30; ++i) {  // the panel's cards and texts drawn once
        rt->RunFrame();
    }
    return rt;
}

// The panel open, the dragged card moved each frame as a drag moves it.
void BM_TableFrameWindow(benchmark::State& state) {
    const auto rt = PanelWindow(state, false);
    if (!rt) {
        return;
    }
    engine::Image* card = ZANGamePlay::instance->cardInPanel[10];
    const engine::Vec3 home = card->gameObject().WorldPosition();
    card->order = 300;  // what a drag does to the card it holds
    int step = 0;
    bench::LoopFigures total;
    for (auto _ : state) {
        const float dx = 2.0f * std::sin(0.05f * static_cast<float>(step++));
        card->gameObject().SetWorldPosition({home.x + dx, home.y - 0.5f, 0});
        total += bench::Measure(rt->app(), [&rt] { rt->RunFrame(); });
    }
    bench::Report(state, total);
}
BENCHMARK(BM_TableFrameWindow)->Unit(benchmark::kMillisecond)->Iterations(600);

// The panel open and nobody touching it: the game's own loop, as a player
// thinking over the split leaves it.
void BM_TableIdleWindow(benchmark::State& state) {
    if (const auto rt = PanelWindow(state, true)) {
        bench::LeaveAlone(state, *rt, 3);
    }
}
BENCHMARK(BM_TableIdleWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

// Whole matches headless: the longest frame, of the deal, the split and the
// robots' search included, and of the match as a whole.
void BM_TableLongestFrame(benchmark::State& state) {
    double longest = 0, mean = 0;
    long long frames = 0;
    for (auto _ : state) {
        const auto rt = HeadlessTable(0x5EED + static_cast<std::uint64_t>(frames));
        if (!rt) {
            state.SkipWithError("no bundles");
            return;
        }
        engine::Harness& h = rt->harness();
        const auto timed = [&](auto&& step) {
            const auto t0 = std::chrono::steady_clock::now();
            step();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count();
            longest = std::max(longest, ms);
            mean += ms;
            ++frames;
        };
        for (int i = 0; i < 600 && !PanelOpen(); ++i) {
            timed([&] { h.Advance(1); });
        }
        for (int i = 0; i < 60; ++i) {
            timed([&] { h.Advance(1); });
        }
        h.Click("GroupCardDoneButton");
        h.Click("GroupDoneButton");
        if (h.IsVisible("MisSetDialog")) {
            h.Click("MisSetPlayAnyway");
        }
        for (int i = 0; i < 600 && !h.IsVisible("ContinueButton"); ++i) {
            timed([&] { h.Advance(1); });
        }
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["mean_frame_ms"] = mean / static_cast<double>(std::max<long long>(frames, 1));
}
BENCHMARK(BM_TableLongestFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
