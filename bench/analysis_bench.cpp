// The analysis on the fixed corpus (Google Benchmark): one expected-points
// query of every candidate of a hand plus one more arrangement against
// 2,000 sampled deals, by threads; the exact hindsight search of a finished
// deal, by threads; the strong robot's decision. bench/analysis_profile
// gives the per-hand median, slowest and scaling.
#include <benchmark/benchmark.h>

#include <numeric>
#include <random>

#include "bench/AnalysisCorpus.h"
#include "bench/Corpus.h"
#include "game/analysis/Expectation.h"
#include "game/analysis/Hindsight.h"
#include "game/analysis/StrongRobot.h"
#include "game/logic/ZANController.h"
#include "game/logic/ZANGameLogic.h"
#include "game/logic/ZANLogic.h"

namespace {

using namespace NUX::TARVIO;
using namespace NUX::TARVIO::Analysis;

const std::vector<std::uint64_t>& Hands() {
    static const auto hands = [] {
        ZANController::Instance().Initialize();
        std::vector<std::uint64_t> plain;
        for (std::uint64_t h : benchcorpus::Hands13(256)) {
            if (ZANLogic::Instance().CheckTypeFullCards(h) == ZANFullCardType::Unknown) {
                plain.push_back(h);
            }
        }
        return plain;
    }();
    return hands;
}

// A query per dealt hand; with `targetError`, in more rounds until the best
// candidate's standard error is under it (at most 20,000 deals).
void QueryHands(benchmark::State& state, double targetError) {
    WorkerPool pool(static_cast<int>(state.range(0)));
    const ZANGameLogic logic;
    std::size_t i = 0;
    for (auto _ : state) {
        PointsRequest r = benchcorpus::CandidatesQuery(Hands()[i % Hands().size()], i, logic);
        r.targetError = targetError;
        r.maxDeals = 20000;
        ++i;
        benchmark::DoNotOptimize(EstimatePoints(pool, r));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_PointsQuery(benchmark::State& state) {
    QueryHands(state, 0);
}
BENCHMARK(BM_PointsQuery)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PointsQueryToError(benchmark::State& state) {
    QueryHands(state, 0.15);
}
BENCHMARK(BM_PointsQueryToError)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FindBestSplit(benchmark::State& state) {
    WorkerPool pool(static_cast<int>(state.range(0)));
    const ZANGameLogic logic;
    std::mt19937_64 rng(7);
    std::vector<HindsightInput> deals;
    for (int d = 0; d < 32; ++d) {
        deals.push_back(benchcorpus::FinishedDeal(rng, logic));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindBestSplit(pool, deals[i++ % deals.size()]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindBestSplit)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StrongRobotStage(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(StrongRobotStage(Hands()[i % Hands().size()], 0, i));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StrongRobotStage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
