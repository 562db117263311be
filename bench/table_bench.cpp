// The table scene's frame: headless without drawing, and in a real window
// (run it under Xvfb: bench/run_table_xvfb.sh) with the arrangement panel open
// and a card being dragged; main-thread CPU per frame is the figure, also with
// "Show expected points" on while its queries run. Also the longest frame of
// whole matches (deal, split, robots' search, showdown), and how long the
// current rows' expected points take to show after a change.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/desktop/DesktopRuntime.h"
#include "engine/desktop/HeadlessRuntime.h"
#include "game/state/ZANChipManager.h"
#include "game/state/ZANGameManager.h"
#include "game/table/PanelExpectation.h"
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

// A headless runtime without drawing on the build's bundles, sat at a table;
// background work read as in play when `asInPlay`.
std::unique_ptr<engine::HeadlessRuntime> HeadlessTable(std::uint64_t seed, bool asInPlay = false) {
    engine::HeadlessOptions options;
    options.draw = false;
    options.seed = seed;
    options.waitForBackgroundWork = !asInPlay;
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

// Swaps of a card of one row with a card of another: each makes rows of its own.
std::vector<std::pair<int, int>> CrossRowSwaps() {
    std::vector<std::pair<int, int>> out;
    const auto row = [](int p) { return p < 5 ? 0 : p < 10 ? 1 : 2; };
    for (int a = 0; a < 13; ++a) {
        for (int b = a + 1; b < 13; ++b) {
            if (row(a) != row(b)) {
                out.emplace_back(a, b);
            }
        }
    }
    return out;
}

// A real window (Xvfb), 1280x720, the panel open, the dragged card moved each
// frame as a drag moves it; main-thread CPU per frame as a counter. With
// state.range(0) "Show expected points" is on, and every tenth frame two cards
// of different rows swap, so that a query for new rows runs behind the frames
// (busy_frames: the share of frames with one running).
void BM_TableFrameWindow(benchmark::State& state) {
    const bool expected = state.range(0) != 0;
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
    GameManager().SetShowExpectedPoints(expected);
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
    const std::vector<std::pair<int, int>> swaps = CrossRowSwaps();
    int step = 0;
    double cpu = 0, busyCpu = 0;
    long long busy = 0;
    for (auto _ : state) {
        const float dx = 2.0f * std::sin(0.05f * static_cast<float>(step));
        card->gameObject().SetWorldPosition({home.x + dx, home.y - 0.5f, 0});
        const double before = ThreadCpuMs();
        if (expected && step % 10 == 0) {
            const auto [a, b] = swaps[static_cast<std::size_t>(step / 10) % swaps.size()];
            t->SwapPanelCards(a, b);
        }
        const bool running = t->expectation != nullptr && t->expectation->Working();
        rt->RunFrame();
        const double used = ThreadCpuMs() - before;
        cpu += used;
        if (running) {
            busyCpu += used;
            ++busy;
        }
        ++step;
    }
    state.counters["main_cpu_ms"] = cpu / static_cast<double>(state.iterations());
    state.counters["busy_frames"] =
        static_cast<double>(busy) / static_cast<double>(state.iterations());
    // Frames begun with a query running (its start included, on a swap's frame).
    state.counters["busy_main_cpu_ms"] = busy > 0 ? busyCpu / static_cast<double>(busy) : 0;
}
BENCHMARK(BM_TableFrameWindow)
    ->ArgName("expected_points")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

// From a change of rows to the current rows' expected points on screen, as
// in play (background work not waited for; frames run back to back, so a
// window adds at most one frame to the figure): each
// iteration swaps two cards of different rows (rows not worked out before)
// and runs frames until the box shows a figure. Wall time; the median and
// the slowest as counters. For a 4-core figure run it under taskset -c 0-3.
void BM_ExpectedPointsLatency(benchmark::State& state) {
    const auto rt = HeadlessTable(0x5EED, /*asInPlay=*/true);
    if (!rt) {
        state.SkipWithError("no bundles");
        return;
    }
    GameManager().SetShowExpectedPoints(true);
    engine::Harness& h = rt->harness();
    h.AdvanceUntil(PanelOpen, 600);
    ZANGamePlay* t = ZANGamePlay::instance.get();
    if (t == nullptr || t->expectation == nullptr || !PanelOpen()) {
        state.SkipWithError("the panel did not open");
        return;
    }
    const auto shown = [&h] {
        const std::string figure = h.TextOf("ExpectedPoints");
        return !figure.empty() && figure != "\u2026";
    };
    h.AdvanceUntil(shown, 1'000'000);
    const std::vector<std::pair<int, int>> swaps = CrossRowSwaps();
    std::vector<double> ms;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto [a, b] = swaps[next++ % swaps.size()];
        const auto t0 = std::chrono::steady_clock::now();
        t->SwapPanelCards(a, b);
        while (!shown()) {
            h.Advance(1);
        }
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
        state.PauseTiming();
        t->SwapPanelCards(a, b);  // back: worked out already
        h.Advance(1);
        state.ResumeTiming();
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["slowest_ms"] = ms.back();
}
BENCHMARK(BM_ExpectedPointsLatency)->Unit(benchmark::kMillisecond)->Iterations(50);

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
