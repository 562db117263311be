// The table scene's frame: headless without drawing, and in a real window
// (run it under Xvfb: bench/run_table_xvfb.sh) with the arrangement panel open,
// a card being dragged (one drawn frame) or nothing touched (the game's own
// loop for a few seconds); the window figures are the whole process's CPU
// (every thread) beside the main thread's, per frame and in percent of one
// core, and the frames run and presented a second; also with "Show expected
// points" on while its queries run. Also the longest frame of whole matches
// (deal, split, robots' search, showdown), and how long the current rows'
// expected points take to show after a change, and the review of a finished
// deal.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/AnalysisCorpus.h"
#include "bench/LoopMeter.h"
#include "engine/desktop/DesktopRuntime.h"
#include "engine/desktop/HeadlessRuntime.h"
#include "game/logic/ZANGameLogic.h"
#include "game/state/ZANChipManager.h"
#include "game/state/ZANGameManager.h"
#include "game/table/MatchReview.h"
#include "game/table/PanelExpectation.h"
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

// A real window (Xvfb), 1280x720, sat at the table with the panel open; null
// (and the state skipped) when it cannot start. Without vsync a frame is
// timed, not the display. "Show expected points" as `expectedPoints` says.
std::unique_ptr<engine::DesktopRuntime> PanelWindow(benchmark::State& state, bool vsync,
                                                    bool expectedPoints = false) {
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
    GameManager().SetShowExpectedPoints(expectedPoints);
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

// With "Show expected points" on: every tenth frame two cards of different
// rows swap, so that a query for rows not worked out yet runs behind the
// frames (`runFrame` runs one). The figures of the frames begun with a query
// running (the swap's own frame, which starts it, included) as busy_
// counters, and busy_share the share of such frames.
template <class RunFrame>
void ExpectedPointsFrames(benchmark::State& state, engine::App& app, RunFrame runFrame) {
    ZANGamePlay* t = ZANGamePlay::instance.get();
    engine::Image* card = t->cardInPanel[10];
    const engine::Vec3 home = card->gameObject().WorldPosition();
    card->order = 300;
    const std::vector<std::pair<int, int>> swaps = CrossRowSwaps();
    int step = 0;
    bench::LoopFigures total, busy;
    for (auto _ : state) {
        const float dx = 2.0f * std::sin(0.05f * static_cast<float>(step));
        card->gameObject().SetWorldPosition({home.x + dx, home.y - 0.5f, 0});
        const bool swap = step % 10 == 0;
        const auto [a, b] = swaps[static_cast<std::size_t>(step / 10) % swaps.size()];
        bool running = false;
        const bench::LoopFigures frame = bench::Measure(app, [&] {
            if (swap) {
                t->SwapPanelCards(a, b);
            }
            running = t->expectation->Working();
            runFrame();
        });
        total += frame;
        if (running) {
            busy += frame;
        }
        ++step;
    }
    bench::Report(state, total);
    const double frames = busy.frames > 0 ? static_cast<double>(busy.frames) : 1;
    state.counters["busy_ms_frame_main"] = 1000 * busy.mainCpu / frames;
    state.counters["busy_share"] = static_cast<double>(busy.frames) /
                                   static_cast<double>(std::max<long long>(total.frames, 1));
}

// In the real window (the drawing included).
void BM_TableFrameWindowExpectedPoints(benchmark::State& state) {
    if (const auto rt = PanelWindow(state, false, true)) {
        ExpectedPointsFrames(state, rt->app(), [&rt] { rt->RunFrame(); });
    }
}
BENCHMARK(BM_TableFrameWindowExpectedPoints)->Unit(benchmark::kMillisecond)->Iterations(600);

// Headless without drawing, background work as in play: the game's own
// frame work with queries running beside it.
void BM_TableFrameHeadlessExpectedPoints(benchmark::State& state) {
    const auto rt = HeadlessTable(0x5EED, true);
    if (!rt) {
        state.SkipWithError("no bundles");
        return;
    }
    GameManager().SetShowExpectedPoints(true);
    engine::Harness& h = rt->harness();
    if (!h.AdvanceUntil(PanelOpen, 600)) {
        state.SkipWithError("the panel did not open");
        return;
    }
    ExpectedPointsFrames(state, rt->app(), [&h] { h.Advance(1); });
}
BENCHMARK(BM_TableFrameHeadlessExpectedPoints)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// From a change of rows to the current rows' expected points on screen, as
// in play (background work not waited for; frames run back to back, so a
// window adds at most one frame to the figure): each iteration swaps two
// cards of different rows (rows not worked out before) and runs frames until
// the box shows a figure. Wall time; the median and the slowest as counters.
// For a 4-core figure run it under taskset -c 0-3.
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

// The "Review" of a finished deal as the table works it out (the exact
// hindsight search, the strong robot's choice and its points) on a pool of
// `range(0)` workers; wall time. For a 4-core figure run it under taskset -c 0-3.
void BM_MatchReview(benchmark::State& state) {
    Analysis::WorkerPool pool(static_cast<int>(state.range(0)));
    const ZANGameLogic logic;
    std::mt19937_64 rng(11);
    std::vector<Analysis::HindsightInput> deals;
    for (int d = 0; d < 32; ++d) {
        deals.push_back(benchcorpus::FinishedDeal(rng, logic));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const MatchReview review = ReviewMatch(pool, deals[i % deals.size()], i);
        if (!review.error.empty()) {
            state.SkipWithError(review.error.c_str());
            return;
        }
        benchmark::DoNotOptimize(review.bestPoints);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MatchReview)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
