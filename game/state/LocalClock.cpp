/*
 * Gives the local time as ticks, from an installed source if there is one and otherwise from the
 * system clock.
 */
#include "game/state/LocalClock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace NUX::TARVIO::LocalClock {
namespace {

// A static inside the function is built on first use, so code that runs during static
// initialisation can already install or ask.
TicksSource& Slot() {
    static TicksSource source;
    return source;
}

std::int64_t SystemLocalTicks() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // One microsecond is ten ticks. tm_gmtoff counts seconds east of UTC, daylight saving
    // included: at UTC+1 it is 3600 and adds 36,000,000,000 ticks.
    const auto sinceEpoch = duration_cast<microseconds>(now.time_since_epoch()).count();
    return kTicksAtUnixEpoch + sinceEpoch * 10 +
           static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace

std::int64_t NowTicks() {
    if (const auto& source = Slot()) {
        return source();
    }
    return SystemLocalTicks();
}

void SetTicksSource(TicksSource source) {
    Slot() = std::move(source);
}

}  // namespace NUX::TARVIO::LocalClock
