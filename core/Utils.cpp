#include "core/Utils.h"

namespace NUX::CORE {

std::vector<std::uint64_t> Utils::GetSets(std::uint64_t i) {
    // Computed directly: a decomposition is at most 64 cheap steps, faster than
    // a cache lookup plus copy, and it keeps memory flat however many masks a
    // long session decomposes.
    std::vector<std::uint64_t> sets;
    sets.reserve(PopCount(i));
    for (; i != 0; i = PopLowest(i)) {
        sets.push_back(Lowest(i));
    }
    return sets;
}

std::uint32_t Utils::NextSeed() {
    _CallCount = (_CallCount + 1) % 10000;
    // Signed 32-bit wrap-around of the startup clock, then the counter.
    const auto ms = static_cast<std::uint32_t>(Hooks::MillisecondsSinceStartup());
    return ms + static_cast<std::uint32_t>(_CallCount);
}

}  // namespace NUX::CORE
