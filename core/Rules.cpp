/*
 * Stores each pair in both directions, so either comparison is a direct lookup by its left-hand
 * key.
 */
#include "core/Rules.h"

#include "base/Bits.h"

namespace NUX::CORE {

void Rules::Reset() {
    _biggerSmallerBits.fill(0);
    _smallerBiggerBits.fill(0);
    _BiggerSmaller.clear();
    _SmallerBigger.clear();
}

void Rules::AddBiggerSmaller(std::uint64_t bigger, std::uint64_t smaller) {
    _BiggerSmaller[bigger].insert(smaller);
    _SmallerBigger[smaller].insert(bigger);
    // Contains looks up single-bit pairs here, not in the maps. With bigger 1 << 3 and smaller 1
    // << 1, entry 3 gains bit 1 and, in the reverse table, entry 1 gains bit 3.
    if (IsSingleBit(bigger) && IsSingleBit(smaller)) {
        _biggerSmallerBits[LowestBit(bigger)] |= smaller;
        _smallerBiggerBits[LowestBit(smaller)] |= bigger;
    }
}

bool Rules::ContainsInMaps(const std::map<std::uint64_t, std::set<std::uint64_t>>& sets,
                           std::uint64_t key, std::uint64_t other) {
    const auto it = sets.find(key);
    return it != sets.end() && it->second.count(other) != 0;
}

}  // namespace NUX::CORE
