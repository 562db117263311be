// Building the promotion list from a reply's items: time per list, which
// must grow in proportion to the number of entries (it once grew with its
// square: 60,000 entries took a frame twelve seconds), also when every name
// was chosen to share one value of the standard string hash.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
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

// Names that all share one value of the standard library's string hash
// (libstdc++'s 64-bit Murmur variant): a second 8-byte block that undoes
// whatever the first one did. With an unkeyed index they all land in one
// bucket and each Set compares with every name before it.
std::vector<std::string> CollidingNames(int count) {
    constexpr std::uint64_t kMul = (0xc6a4a793ULL << 32) + 0x5bd1e995ULL;
    std::uint64_t inverse = 1;  // kMul^-1 mod 2^64, by Newton's steps
    for (int i = 0; i < 6; ++i) {
        inverse *= 2 - kMul * inverse;
    }
    const auto shiftMix = [](std::uint64_t v) { return v ^ (v >> 47); };
    const std::uint64_t start = 0xc70f6907ULL ^ (16 * kMul);  // seed, length 16
    constexpr std::uint64_t kTarget = 0x5eedULL;
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        char first[16];
        std::snprintf(first, sizeof first, "g%07d", i % 10000000);
        std::uint64_t k1 = 0;
        std::memcpy(&k1, first, 8);
        const std::uint64_t after = (start ^ (shiftMix(k1 * kMul) * kMul)) * kMul;
        const std::uint64_t k2 = shiftMix((kTarget ^ after) * inverse) * inverse;
        std::string name(first, 8);
        name.append(reinterpret_cast<const char*>(&k2), 8);
        names.push_back(std::move(name));
    }
    return names;
}

void BM_BuildPromoteListOfCollidingNames(benchmark::State& state) {
    const std::vector<std::string> names = CollidingNames(static_cast<int>(state.range(0)));
    const std::size_t shared = std::hash<std::string>{}(names[0]);
    int colliding = 0;
    for (const std::string& name : names) {
        colliding += std::hash<std::string>{}(name) == shared ? 1 : 0;
    }
    for (auto _ : state) {
        PromoteDictionary dic;
        for (const std::string& name : names) {
            dic.Set(name, {name, "https://img.test/a.png", "https://store.test/a", nullptr});
        }
        benchmark::DoNotOptimize(dic.Count());
    }
    state.counters["sharing std::hash"] = colliding;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_BuildPromoteListOfCollidingNames)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_BuildPromoteList)
    ->Arg(6000)
    ->Arg(60000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
