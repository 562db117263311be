#pragma once

#include <cstdint>

namespace NUX::TARVIO {

// Special arrangements: all three rows straights, or all three flushes.
enum class ZANSpecialType : std::int32_t {
    Unknown = 0,
    ThreeStraight = 1,
    ThreeFlush = 2,
};

}  // namespace NUX::TARVIO
