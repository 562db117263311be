#include "core/Rules.h"

#include "core/Bits.h"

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
    if (IsSingleBit(bigger) && IsSingleBit(smaller)) {
        _biggerSmallerBits[LowestBit(bigger)] |= smaller;
        _smallerBiggerBits[LowestBit(smaller)] |= bigger;
    }
}

bool Rules::Contains(const std::array<std::uint64_t, 64>& bits,
                     const std::map<std::uint64_t, std::set<std::uint64_t>>& sets,
                     std::uint64_t key, std::uint64_t other) {
    if (IsSingleBit(key) && IsSingleBit(other)) {
        return (bits[LowestBit(key)] & other) != 0;
    }
    const auto it = sets.find(key);
    return it != sets.end() && it->second.count(other) != 0;
}

bool Rules::IsLhsBiggerThanRhs(std::uint64_t lhs, std::uint64_t rhs) const {
    return Contains(_biggerSmallerBits, _BiggerSmaller, lhs, rhs);
}

bool Rules::IsLhsSmallerThanRhs(std::uint64_t lhs, std::uint64_t rhs) const {
    return Contains(_smallerBiggerBits, _SmallerBigger, lhs, rhs);
}

}  // namespace NUX::CORE
