// One save of the player's data (IOManager::SaveAll into the real file
// store: encode, write a temporary, fsync, rename, fsync the folder) with
// the stored records of many matches: the history, the robots' counts, a
// saved deal and the statistics as the game keeps them.
//
//   BM_Save/N            the statistics after N matches, 150 a day: what the
//                        game keeps (the last 30 days, older ones folded into
//                        the totals); aim under 5 ms at 100,000
//   BM_SaveUnbounded/N   the same N matches all kept, as earlier versions did
//   BM_SaveAtTheCap/N    N matches at 5,000 a day: the list at its cap of
//                        10,000 results (a clock that stands still, a marathon)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/Installed.h"
#include "base/Ticks.h"
#include "core/io/IOManager.h"
#include "engine/services/FilePreferences.h"
#include "game/state/MatchRecords.h"
#include "game/state/ZANConfig.h"
#include "game/state/ZANGamePlayRecords.h"

namespace {

using NUX::CORE::IOManager;
using Records = NUX::TARVIO::ZANGamePlayRecords;
using Keys = NUX::TARVIO::ZANConfig::KEY_ZAN_SAVE_DATA;

constexpr std::int64_t kNow = 639'000'000'000'000'000;  // some day in 2025
// N matches' records as the settlement leaves them; kept whole or bounded.
void StoreMatches(IOManager& io, int matches, int perDay, bool bounded) {
    Records::ListHistory history;
    Records::ListStatisticMainPlayer list;
    Records::StatisticMainPlayer totals;
    Records::StatisticScoreBot bots;
    const std::int64_t step = 86'400 * NUX::CORE::kTicksPerSecond / perDay;
    for (int m = 0; m < matches; ++m) {  // newest first
        const std::int64_t chips = (m % 3 == 0 ? -1 : 1) * (1000 + 37LL * m);
        list.statistics.push_back(NUX::TARVIO::MatchRecords::PlayerResult(chips, kNow - step * m));
    }
    if (bounded) {
        NUX::TARVIO::MatchRecords::FoldStatistics(list, totals, kNow);
    }
    for (int h = 0; h < 15; ++h) {
        Records::History entry;
        for (int c = 0; c < 52; ++c) {
            entry.indexCard.push_back(c);
        }
        entry.indexAvatarPlayer = {0, 3, 5, 7};
        entry.namePlayer = {"You", "Luke", "Love", "Jack"};
        entry.ticksTime = kNow - h * step;
        entry.moneyPlayer = {123456789, 45000, 38000, 72000};
        history.histories.push_back(entry);
    }
    bots.Win.fill(matches / 7);
    bots.Lose.fill(matches / 9);
    Records::CardSave save;
    for (int c = 0; c < 52; ++c) {
        save.indexCard.push_back(51 - c);
    }
    save.moneyBet = 5000;
    io.Set(Keys::KEY_ZAN_HISTORY, history.ToJson(), false);
    io.Set(Keys::KEY_ZAN_STATISTIC_MAIN_PLAYER, list.ToJson(), false);
    io.Set(Keys::KEY_ZAN_STATISTIC_MAIN_PLAYER_TOTAL, totals.ToJson(), false);
    io.Set(Keys::KEY_ZAN_STATISTIC_SCORE_BOT, bots.ToJson(), false);
    io.Set(Keys::KEY_ZAN_CARD_SAVING, save.ToJson(), false);
    for (const char* key : {Keys::KEY_PLAYER_CHIP, Keys::KEY_ROBOT_01_CHIP, Keys::KEY_ROBOT_02_CHIP,
                            Keys::KEY_ROBOT_03_CHIP, Keys::KEY_REWARD, Keys::KEY_HIDE_RATTING}) {
        io.Set(key, "639000000000000000", false);
    }
}

void Save(benchmark::State& state, int perDay, bool bounded) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("tarvio-save-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        engine::FilePreferences store(folder / "prefs.json");
        const NUX::CORE::Installed<NUX::CORE::PreferencesStore> installed(store);
        IOManager& io = IOManager::Instance();
        StoreMatches(io, static_cast<int>(state.range(0)), perDay, bounded);
        io.SaveAll();
        for (auto _ : state) {
            if (!io.SaveAll()) {
                state.SkipWithError("the save failed");
                break;
            }
        }
        state.counters["file_bytes"] =
            static_cast<double>(std::filesystem::file_size(folder / "prefs.json"));
    }
    std::filesystem::remove_all(folder);
}

void BM_Save(benchmark::State& state) {
    Save(state, 150, true);
}
void BM_SaveUnbounded(benchmark::State& state) {
    Save(state, 150, false);
}
void BM_SaveAtTheCap(benchmark::State& state) {
    Save(state, 5000, true);
}

BENCHMARK(BM_Save)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveUnbounded)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAtTheCap)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
