#pragma once

#include <cstdint>

namespace NUX::CORE {

// The game's time stamps: local date-times as ticks of 100 ns since midnight,
// 1 January of year 1, written in decimal where they are stored. The engine's
// clocks count in them; stored records compare them.

// Ticks in one second.
inline constexpr std::int64_t kTicksPerSecond = 10000000LL;
// Ticks between 1 January of year 1 and 1 January 1970.
inline constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;

}  // namespace NUX::CORE
