#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "base/Bits.h"
#include "base/Hooks.h"

namespace NUX::CORE {

// Mask helpers shared by the card library, and the dealing shuffle.
class Utils {
  public:
    // Number of set bits.
    static int NumberOfSetBits(std::uint64_t i) { return PopCount(i); }

    // Bit number of a single-bit mask; -1 for 0 or for several bits.
    static int MaskToIndex(std::uint64_t i) {
        return (i != 0 && PopLowest(i) == 0) ? LowestBit(i) : -1;
    }

    // One single-bit mask per set bit of i, lowest first; a fresh list.
    static std::vector<std::uint64_t> GetSets(std::uint64_t i);

    // The same elements in random order; the argument is left empty. Each call
    // seeds its own generator from the startup clock plus a call counter, so
    // two calls in one millisecond still differ.
    template <class T>
    static std::vector<T> Randomize(std::vector<T>& list);

    // Randomize calls so far, modulo 10000.
    static int CallCount() { return _CallCount; }

  private:
    // Advances the call counter and returns the next shuffle seed.
    static std::uint32_t NextSeed();

    static inline int _CallCount = 0;
};

template <class T>
std::vector<T> Utils::Randomize(std::vector<T>& list) {
    std::mt19937 generator(NextSeed());
    std::vector<T> result;
    result.reserve(list.size());
    while (!list.empty()) {
        std::uniform_int_distribution<int> pick(0, static_cast<int>(list.size()) - 1);
        const int k = pick(generator);
        result.push_back(std::move(list[k]));
        list.erase(list.begin() + k);
    }
    return result;
}

}  // namespace NUX::CORE
