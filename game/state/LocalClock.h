#pragma once

#include <cstdint>
#include <functional>

namespace NUX::TARVIO {

// The local date-time as the game stores it: ticks of 100 ns since midnight,
// 1 January of year 1. Replaceable, so that tests and the headless engine fix it.
namespace LocalClock {

using TicksSource = std::function<std::int64_t()>;

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
// Ticks from 1 January of year 1 to 1 January 1970.
inline constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;

// Now, from the installed source or else the system's local clock.
std::int64_t NowTicks();
// Installs a source; an empty function restores the system clock.
void SetTicksSource(TicksSource source);

}  // namespace LocalClock
}  // namespace NUX::TARVIO
