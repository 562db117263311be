// The showdown's scoring runs inside a frame of the table: it must stay far
// below a frame's budget. Measured on a fixed corpus of dealt tables.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "game/logic/Showdown.h"
#include "game/logic/ZANController.h"
#include "game/logic/ZANGameLogic.h"
#include "game/logic/ZANLogic.h"

namespace {

using namespace NUX::TARVIO;

// Deals count tables; with `arranged` the robots sort their cards as they do
// at the table, otherwise every seat keeps the deal split.
std::vector<ShowdownInput> Tables(std::size_t count, bool arranged) {
    ZANController::Instance().Initialize();
    const ZANGameLogic logic;
    std::mt19937_64 rng(20261222);
    std::vector<int> deck(52);
    std::vector<ShowdownInput> tables;
    for (std::size_t t = 0; t < count; ++t) {
        std::iota(deck.begin(), deck.end(), 0);
        std::shuffle(deck.begin(), deck.end(), rng);
        ShowdownInput in;
        for (int s = 0; s < kSeats; ++s) {
            std::uint64_t hand = 0;
            for (int k = 0; k < 13; ++k) {
                hand |= 1ull << deck[13 * s + k];
            }
            const NUX::CORE::Collection col(hand);
            in.fullTypes[s] = ZANLogic::Instance().CheckTypeFullCards(col);
            const bool search = arranged && s > 0 && in.fullTypes[s] == ZANFullCardType::Unknown;
            in.stages[s] = search ? logic._AIGetStageMax(col) : Stage(col);
        }
        in.playerBusted = arranged && t % 4 == 0;
        in.stake = 100;
        tables.push_back(in);
    }
    return tables;
}

void Run(benchmark::State& state, const std::vector<ShowdownInput>& tables) {
    for (auto _ : state) {
        for (const ShowdownInput& in : tables) {
            benchmark::DoNotOptimize(ScoreShowdown(in));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tables.size()));
}

void BM_ScoreShowdown(benchmark::State& state) {
    static const std::vector<ShowdownInput> tables = Tables(4096, false);
    Run(state, tables);
}
BENCHMARK(BM_ScoreShowdown);

// Robots arranged by the search, every fourth player busted, special hands as dealt.
void BM_ScoreShowdownArranged(benchmark::State& state) {
    static const std::vector<ShowdownInput> tables = Tables(256, true);
    Run(state, tables);
}
BENCHMARK(BM_ScoreShowdownArranged);

// The arranged tables with their seats looked up once (PrepareShowdown).
const std::vector<ShowdownTable>& PreparedTables() {
    static const std::vector<ShowdownTable> tables = [] {
        std::vector<ShowdownTable> out;
        for (const ShowdownInput& in : Tables(256, true)) {
            out.push_back(PrepareShowdown(in));
        }
        return out;
    }();
    return tables;
}

// Seats looked up once and settled again and again, as the analysis settles
// one arrangement against many sampled deals.
void BM_ScoreShowdownPrepared(benchmark::State& state) {
    const std::vector<ShowdownTable>& tables = PreparedTables();
    for (auto _ : state) {
        for (const ShowdownTable& t : tables) {
            benchmark::DoNotOptimize(ScoreShowdown(t));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tables.size()));
}
BENCHMARK(BM_ScoreShowdownPrepared);

// The player's part alone, as the analysis settles it.
void BM_ScoreShowdownForPlayer(benchmark::State& state) {
    const std::vector<ShowdownTable>& tables = PreparedTables();
    for (auto _ : state) {
        for (const ShowdownTable& t : tables) {
            benchmark::DoNotOptimize(ScoreShowdownFor(t, 0));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tables.size()));
}
BENCHMARK(BM_ScoreShowdownForPlayer);

}  // namespace

BENCHMARK_MAIN();
