// Hand evaluation throughput on a fixed corpus of dealt hands.
#include <benchmark/benchmark.h>

#include <unordered_map>

#include "bench/Corpus.h"
#include "core/Utils.h"
#include "game/logic/RowKey.h"
#include "game/logic/ZANController.h"
#include "game/logic/ZANLogic.h"
#include "game/logic/ZANUtils.h"

namespace {

using NUX::CORE::Collection;
using namespace NUX::TARVIO;

// Dealt once, on the first call, and shared by the benchmarks as a static. The controller is
// initialised in the same step, so whoever asks for hands or rows has it ready before its timed
// loop.
const std::vector<std::uint64_t>& Hands13() {
    static const auto hands = [] {
        ZANController::Instance().Initialize();
        return benchcorpus::Hands13(4096);
    }();
    return hands;
}

// Returns the corpus cut to k cards: 5, 3 or 8, and the full hands for other values, which is how
// 13 works. The first call builds all three sets whatever k is; callers fetch their rows before
// timing starts, so that cost stays out of the figures. The references point to statics and stay
// valid.
const std::vector<std::uint64_t>& Rows(int k) {
    static const auto fives = benchcorpus::Subsets(Hands13(), 5);
    static const auto threes = benchcorpus::Subsets(Hands13(), 3);
    static const auto eights = [] {
        std::vector<std::uint64_t> out;
        for (std::uint64_t m : Hands13()) {
            // Each step clears the lowest set bit, as 10110 becomes 10100, so 13 cards leave 8. m
            // is a copy, and the shared hands stay as they are.
            for (int i = 0; i < 5; ++i)
                m &= m - 1;  // drop the five lowest cards
            out.push_back(m);
        }
        return out;
    }();
    return k == 5 ? fives : k == 3 ? threes : k == 8 ? eights : Hands13();
}

// Runs f over every row of the corpus per iteration, so the loop overhead of
// the harness is spread over thousands of calls.
template <class F>
void OverRows(benchmark::State& state, const std::vector<std::uint64_t>& rows, F&& f) {
    for (auto _ : state) {
        for (std::uint64_t m : rows) {
            benchmark::DoNotOptimize(f(m));
        }
    }
    // Counts rows, not passes: 10 iterations over 4,096 rows are 40,960 items, so the rate reads
    // as calls per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.size()));
}

// The mask is wrapped in a Collection inside the timed call, so that conversion is part of the
// figure.
void BM_CheckType5(benchmark::State& state) {
    const ZANLogic& logic = ZANLogic::Instance();
    OverRows(state, Rows(5), [&](std::uint64_t m) { return logic.CheckType5(Collection(m)); });
}
BENCHMARK(BM_CheckType5);

// The ordered row key beside the classification alone and beside what it
// replaces, the type followed by its score.
void BM_RowKey5(benchmark::State& state) {
    OverRows(state, Rows(5), [](std::uint64_t m) { return RowKey5(m); });
}
BENCHMARK(BM_RowKey5);

void BM_CheckType5ThenScore(benchmark::State& state) {
    const ZANLogic& logic = ZANLogic::Instance();
    // One Collection serves both calls, so the row is converted once, and the type found goes
    // straight into the score.
    OverRows(state, Rows(5), [&](std::uint64_t m) {
        const Collection row(m);
        return ZANUtils::CalcalationScore(row, logic.CheckType5(row));
    });
}
BENCHMARK(BM_CheckType5ThenScore);

void BM_RowKey3(benchmark::State& state) {
    OverRows(state, Rows(3), [](std::uint64_t m) { return RowKey3(m); });
}
BENCHMARK(BM_RowKey3);

void BM_CheckType3(benchmark::State& state) {
    const ZANLogic& logic = ZANLogic::Instance();
    OverRows(state, Rows(3), [&](std::uint64_t m) { return logic.CheckType3(Collection(m)); });
}
BENCHMARK(BM_CheckType3);

void BM_CheckTypeFullCards(benchmark::State& state) {
    const ZANLogic& logic = ZANLogic::Instance();
    OverRows(state, Hands13(),
             [&](std::uint64_t m) { return logic.CheckTypeFullCards(Collection(m)); });
}
BENCHMARK(BM_CheckTypeFullCards);

// Score of each five-card row under the given type (the arg is the type value).
void BM_CalcalationScore(benchmark::State& state) {
    // The type is fixed for the whole run and not checked against the row, so rows of other types
    // are scored under it too and no classification is timed.
    const auto type = static_cast<ZANCardType>(state.range(0));
    OverRows(state, Rows(5),
             [&](std::uint64_t m) { return ZANUtils::CalcalationScore(Collection(m), type); });
    state.SetLabel(CardTypeName(type));
}
// One run per entry of kRowTypes, so a type added to that list is measured without a change here.
BENCHMARK(BM_CalcalationScore)->Apply([](benchmark::internal::Benchmark* b) {
    for (ZANCardType t : kRowTypes)
        b->Arg(static_cast<std::int64_t>(t));
});

// One body for all the enumerators, picked at compile time by member pointer; each must be const,
// take a Collection by reference and return a HandMap. Unlike OverRows, an iteration handles a
// single hand, and the time includes building and destroying its map.
template <HandMap (ZANLogic::*Enumerate)(const Collection&) const>
void BM_Enumerate(benchmark::State& state) {
    const auto& hands = Rows(static_cast<int>(state.range(0)));
    const ZANLogic& logic = ZANLogic::Instance();
    std::size_t i = 0, found = 0;
    for (auto _ : state) {
        const HandMap map = (logic.*Enumerate)(Collection(hands[i]));
        found += map.size();
        benchmark::DoNotOptimize(map.data());
        if (++i == hands.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
    // Average size of the result: 300 entries found over 100 iterations give 3. It tells whether a
    // change in time comes with a change in the amount found.
    state.counters["hands/call"] =
        benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
// The name replaces the template's own in the output. 13 runs on full hands, 8 on what Rows leaves
// after dropping five cards.
BENCHMARK(BM_Enumerate<&ZANLogic::GetAllElementsPairs>)
    ->Name("GetAllElementsPairs")
    ->Arg(13)
    ->Arg(8);
BENCHMARK(BM_Enumerate<&ZANLogic::GetAllElementsTriples>)
    ->Name("GetAllElementsTriples")
    ->Arg(13)
    ->Arg(8);
BENCHMARK(BM_Enumerate<&ZANLogic::GetAllElementsStraight>)
    ->Name("GetAllElementsStraight")
    ->Arg(13)
    ->Arg(8);
BENCHMARK(BM_Enumerate<&ZANLogic::GetAllElementsFlush>)
    ->Name("GetAllElementsFlush")
    ->Arg(13)
    ->Arg(8);
BENCHMARK(BM_Enumerate<&ZANLogic::GetAllElementsFullHouse>)
    ->Name("GetAllElementsFullHouse")
    ->Arg(13)
    ->Arg(8);
BENCHMARK(BM_Enumerate<&ZANLogic::GetAllElementsFourOfAKind>)
    ->Name("GetAllElementsFourOfAKind")
    ->Arg(13)
    ->Arg(8);
BENCHMARK(BM_Enumerate<&ZANLogic::GetAllElementsStraightFlush>)
    ->Name("GetAllElementsStraightFlush")
    ->Arg(13)
    ->Arg(8);

// GetSets computed directly, against a memo bounded to a fixed number of
// entries (cleared when full): the memo loses on lookup plus copy.
void BM_GetSetsDirect(benchmark::State& state) {
    const auto& rows = Rows(13);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NUX::CORE::Utils::GetSets(rows[i]));
        if (++i == rows.size())
            i = 0;
    }
}
BENCHMARK(BM_GetSetsDirect);

void BM_GetSetsBoundedMemo(benchmark::State& state) {
    const auto& rows = Rows(13);
    std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> memo;
    std::size_t i = 0;
    for (auto _ : state) {
        auto it = memo.find(rows[i]);
        if (it == memo.end()) {
            // Emptied before the insertion, so the memo never holds more than 2,048 entries, and
            // the iterator taken from emplace comes after the clear that would have invalidated
            // it.
            if (memo.size() >= 2048)
                memo.clear();
            it = memo.emplace(rows[i], NUX::CORE::Utils::GetSets(rows[i])).first;
        }
        // The copy is timed on purpose as part of the memo's price: a reference into the map would
        // dangle after a later clear.
        std::vector<std::uint64_t> copy = it->second;
        benchmark::DoNotOptimize(copy.data());
        if (++i == rows.size())
            i = 0;
    }
}
BENCHMARK(BM_GetSetsBoundedMemo);

}  // namespace

BENCHMARK_MAIN();
