/*
 * Reads time from the system's clocks or derives it from a count of fixed steps.
 * RealClock::FrameDelta measures from its own last call, so an extra call in a frame takes time
 * away from the next. FixedStepClock moves its date and counter only through FrameDelta, apart
 * from AddTicks and FixMilliseconds.
 */
#include "engine/runtime/Clock.h"

#include <time.h>

#include <cmath>

namespace engine {

namespace {

std::int64_t Nanos(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

}  // namespace

RealClock::RealClock() : lastNanos_(Nanos(CLOCK_MONOTONIC)) {}

double RealClock::FrameDelta() {
    const std::int64_t now = Nanos(CLOCK_MONOTONIC);
    const double delta = static_cast<double>(now - lastNanos_) * 1e-9;
    lastNanos_ = now;
    return delta;
}

std::int64_t RealClock::LocalNowTicks() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    const time_t seconds = ts.tv_sec;
    localtime_r(&seconds, &local);
    // tm_gmtoff is seconds east of UTC, daylight saving included: 7200 at UTC+2.
    const std::int64_t localSeconds = static_cast<std::int64_t>(ts.tv_sec) + local.tm_gmtoff;
    return kUnixEpochTicks + localSeconds * kTicksPerSecond + ts.tv_nsec / 100;
}

std::int64_t RealClock::MillisecondsSinceStartup() const {
    return Nanos(CLOCK_MONOTONIC) / 1000000LL;
}

// A rate of zero or less falls back to 60.
FixedStepClock::FixedStepClock(double framesPerSecond, std::int64_t startTicks,
                               std::int64_t startMilliseconds)
    : step_(framesPerSecond > 0 ? 1.0 / framesPerSecond : 1.0 / 60.0),
      startTicks_(startTicks),
      startMilliseconds_(startMilliseconds) {}

double FixedStepClock::FrameDelta() {
    ++steps_;
    return step_;
}

std::int64_t FixedStepClock::LocalNowTicks() const {
    // Multiplied out from the step count, so rounding does not build up: 90 steps at 60 per second
    // give 15,000,000 ticks.
    return startTicks_ + std::llround(Elapsed() * static_cast<double>(kTicksPerSecond));
}

std::int64_t FixedStepClock::MillisecondsSinceStartup() const {
    if (fixedMilliseconds_) {
        return *fixedMilliseconds_;
    }
    return startMilliseconds_ + std::llround(Elapsed() * 1000.0);
}

std::int64_t SeededStartupMilliseconds(std::uint64_t seed) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    // Keeps 31 bits, so the result is never negative.
    return static_cast<std::int64_t>((z ^ (z >> 31)) & 0x7FFFFFFF);
}

}  // namespace engine
