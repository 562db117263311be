#pragma once

#include <cstdint>
#include <optional>

#include "base/Ticks.h"

namespace engine {

// Where the app's time comes from. The SDL app uses RealClock; headless runs
// use FixedStepClock so that every run sees the same times.
class Clock {
  public:
    virtual ~Clock() = default;
    // Real seconds since the previous call (the first call answers 0 for a real
    // clock, one step for a fixed one). The app calls it once per frame.
    virtual double FrameDelta() = 0;
    // Local date and time as ticks of 100 ns since 1 January of year 1.
    virtual std::int64_t LocalNowTicks() const = 0;
    // Milliseconds since the system started.
    virtual std::int64_t MillisecondsSinceStartup() const = 0;
};

// The game's tick units (base/Ticks.h).
using NUX::CORE::kTicksPerSecond;
using NUX::CORE::kUnixEpochTicks;

// The machine's clocks: a monotonic clock for frame deltas, the system clock
// with the local time-zone offset for dates.
class RealClock : public Clock {
  public:
    RealClock();
    double FrameDelta() override;
    std::int64_t LocalNowTicks() const override;
    std::int64_t MillisecondsSinceStartup() const override;

  private:
    std::int64_t lastNanos_;
};

// A clock that moves one fixed step per frame. Dates start at `startTicks`
// and the startup counter at `startMilliseconds`; both advance with the steps.
class FixedStepClock : public Clock {
  public:
    // 2026-01-01 00:00:00 local, an arbitrary but fixed start.
    static constexpr std::int64_t kDefaultStartTicks =
        kUnixEpochTicks + 1767225600LL * kTicksPerSecond;

    explicit FixedStepClock(double framesPerSecond = 60.0,
                            std::int64_t startTicks = kDefaultStartTicks,
                            std::int64_t startMilliseconds = 1000000);
    double FrameDelta() override;
    std::int64_t LocalNowTicks() const override;
    std::int64_t MillisecondsSinceStartup() const override;
    // Moves the date (not the frame time), e.g. to test a reward a day later.
    void AddTicks(std::int64_t ticks) { startTicks_ += ticks; }
    // Seconds of steps taken so far.
    double Elapsed() const { return static_cast<double>(steps_) * step_; }
    // From now on the startup counter reads `milliseconds` and stands still,
    // as a seeded window's does.
    void FixMilliseconds(std::int64_t milliseconds) { fixedMilliseconds_ = milliseconds; }

  private:
    double step_;
    std::int64_t steps_ = 0;
    std::int64_t startTicks_;
    std::int64_t startMilliseconds_;
    std::optional<std::int64_t> fixedMilliseconds_;
};

// What the startup counter reads in a run started with `seed`, so that a
// seed gives the same deals in a window and headless (each shuffle is seeded
// from the counter plus a running count). Mixed, so that neighbouring seeds do
// not deal each other's matches one deal apart.
std::int64_t SeededStartupMilliseconds(std::uint64_t seed);

}  // namespace engine
