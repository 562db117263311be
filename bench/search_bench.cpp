// Arrangement search throughput (Google Benchmark), on the fixed corpus.
#include <benchmark/benchmark.h>

#include "bench/Corpus.h"
#include "game/logic/ZANController.h"
#include "game/logic/ZANGameLogic.h"

namespace {

using NUX::CORE::Collection;
using namespace NUX::TARVIO;

// Built once, on the first call, and shared by both benchmarks; each calls it ahead of its timed
// loop, so neither the controller's set-up nor the dealing is measured.
const std::vector<std::uint64_t>& Hands() {
    static const auto hands = [] {
        ZANController::Instance().Initialize();
        return benchcorpus::Hands13(10000);
    }();
    return hands;
}

void BM_AIGetStageMax(benchmark::State& state) {
    const ZANGameLogic logic;
    const auto& hands = Hands();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(logic._AIGetStageMax(Collection(hands[i])));
        // Wraps after the last hand, so the index stays in range however many iterations the
        // library picks; the corpus must not be empty.
        if (++i == hands.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AIGetStageMax);

void BM_AllKindStage(benchmark::State& state) {
    const ZANGameLogic logic;
    const auto& hands = Hands();
    std::size_t i = 0, candidates = 0;
    for (auto _ : state) {
        const auto list = logic._AllKindStage(Collection(hands[i]));
        // Summed inside the loop for the average below; the addition is timed too, but is tiny
        // beside the search.
        candidates += list.size();
        benchmark::DoNotOptimize(list.data());
        if (++i == hands.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
    // Mean list length per iteration, one hand each: lists of 10, 20 and 30 give 20.
    state.counters["candidates/hand"] = benchmark::Counter(static_cast<double>(candidates) /
                                                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_AllKindStage);

}  // namespace

BENCHMARK_MAIN();
