#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>

#include "base/Bits.h"
#include "core/Collection.h"

namespace NUX::CORE {

// A "beats or equals" relation between keys, entered pair by pair. It knows
// nothing of poker; a game fills it with its hand types. Keys that are single
// bits (every hand type is) live in a bit table so lookups are two loads; any
// other key falls back to ordered maps.
class Rules {
  public:
    virtual ~Rules() = default;

    virtual void Initialize() = 0;
    // Row lhs beats or ties row rhs.
    virtual bool IsLhsBiggerThanRhs(const Collection& lhs, const Collection& rhs) = 0;
    // Row lhs is strictly below row rhs.
    virtual bool IsLhsSmallerThanRhs(const Collection& lhs, const Collection& rhs) = 0;

    // Empties the relation.
    void Reset();
    // Enters "bigger beats or equals smaller"; entering a pair twice changes nothing.
    void AddBiggerSmaller(std::uint64_t bigger, std::uint64_t smaller);
    // The pair (lhs, rhs) was entered.
    bool IsLhsBiggerThanRhs(std::uint64_t lhs, std::uint64_t rhs) const {
        return Contains(_biggerSmallerBits, _BiggerSmaller, lhs, rhs);
    }
    // The pair (rhs, lhs) was entered.
    bool IsLhsSmallerThanRhs(std::uint64_t lhs, std::uint64_t rhs) const {
        return Contains(_smallerBiggerBits, _SmallerBigger, lhs, rhs);
    }

  private:
    static bool IsSingleBit(std::uint64_t key) { return key != 0 && (key & (key - 1)) == 0; }
    static bool Contains(const std::array<std::uint64_t, 64>& bits,
                         const std::map<std::uint64_t, std::set<std::uint64_t>>& sets,
                         std::uint64_t key, std::uint64_t other) {
        if (IsSingleBit(key) && IsSingleBit(other)) {
            return (bits[LowestBit(key)] & other) != 0;
        }
        return ContainsInMaps(sets, key, other);
    }
    static bool ContainsInMaps(const std::map<std::uint64_t, std::set<std::uint64_t>>& sets,
                               std::uint64_t key, std::uint64_t other);

    // For single-bit key 1 << k: the OR of its single-bit partners.
    std::array<std::uint64_t, 64> _biggerSmallerBits{};
    std::array<std::uint64_t, 64> _smallerBiggerBits{};
    // Every pair, including those with multi-bit keys.
    std::map<std::uint64_t, std::set<std::uint64_t>> _BiggerSmaller;
    std::map<std::uint64_t, std::set<std::uint64_t>> _SmallerBigger;
};

}  // namespace NUX::CORE
