// Building the promotion list from a reply's items: time per list, which
// must grow in proportion to the number of entries (it once grew with its
// square: 60,000 entries took a frame twelve seconds).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/web/PromoteDictionary.h"

namespace {

using NUX::CORE::JSONPromoteItem;
using NUX::CORE::PromoteDictionary;

std::vector<JSONPromoteItem> Items(int count) {
    std::vector<JSONPromoteItem> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        const std::string name = "game-" + std::to_string(i);
        items.push_back(
            {name, "https://img.test/" + name + ".png", "https://store.test/" + name, nullptr});
    }
    return items;
}

void BM_BuildPromoteList(benchmark::State& state) {
    const std::vector<JSONPromoteItem> items = Items(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PromoteDictionary dic;
        for (const JSONPromoteItem& item : items) {
            dic.Set(item.GameName, item);
        }
        benchmark::DoNotOptimize(dic.Count());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_BuildPromoteList)
    ->Arg(6000)
    ->Arg(60000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
