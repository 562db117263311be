// The table scene's frame: headless without drawing, and in a real window
// (run it under Xvfb: bench/run_table_xvfb.sh) with the arrangement panel open
// and a card being dragged; main-thread CPU per frame is the figure. Also the
// longest frame of whole matches (deal, split, robots' search, showdown).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/desktop/DesktopRuntime.h"
#include "engine/desktop/HeadlessRuntime.h"
#include "game/state/ZANChipManager.h"
#include "game/table/TableScenes.h"
#include "game/table/ZANGamePlay.h"
#include "tests/support/GameBundles.h"
#include "tests/support/TableSession.h"

namespace {

using namespace NUX::TARVIO;

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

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

// A real window (Xvfb), 1280x720, the panel open, the dragged card moved each
// frame as a drag moves it; main-thread CPU per frame as a counter.
void BM_TableFrameWindow(benchmark::State& state) {
    std::unique_ptr<engine::DesktopRuntime> rt;
    try {
        engine::DesktopOptions options;
        options.window.width = 1280;
        options.window.height = 720;
        options.randomSeed = 0x7AB1E;
        options.preferencesFile = std::filesystem::temp_directory_path() / "table_bench_prefs.json";
        std::filesystem::remove(options.preferencesFile);
        rt = std::make_unique<engine::DesktopRuntime>(options);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    if (!NUX::TARVIO::testing::LoadGameBundles([&rt](std::vector<std::uint8_t> bytes) {
             return rt->AddBundle(std::move(bytes));
         }).empty()) {
        state.SkipWithError("no bundles");
        return;
    }
    SitDown(rt->app());
    for (int i = 0; i < 600 && !PanelOpen(); ++i) {
        rt->RunFrame();
    }
    ZANGamePlay* t = ZANGamePlay::instance.get();
    if (t == nullptr || !PanelOpen()) {
        state.SkipWithError("the panel did not open");
        return;
    }
    engine::Image* card = t->cardInPanel[10];
    const engine::Vec3 home = card->gameObject().WorldPosition();
    card->order = 300;  // what a drag does to the card it holds
    int step = 0;
    double cpu = 0;
    for (auto _ : state) {
        const float dx = 2.0f * std::sin(0.05f * static_cast<float>(step++));
        card->gameObject().SetWorldPosition({home.x + dx, home.y - 0.5f, 0});
        const double before = ThreadCpuMs();
        rt->RunFrame();
        cpu += ThreadCpuMs() - before;
    }
    state.counters["main_cpu_ms"] = cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TableFrameWindow)->Unit(benchmark::kMillisecond)->Iterations(600);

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
