#pragma once

// What a window costs: the whole process's CPU (every thread, the GL
// rasteriser's included) beside the main thread's, per second and per
// frame, and how many frames were run and presented. For the window
// benchmarks; header only.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <functional>

#include "engine/desktop/DesktopRuntime.h"
#include "engine/services/Quit.h"

namespace bench {

// CPU seconds of every thread of the process, those that ended included.
inline double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// CPU seconds of the calling thread.
inline double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU of both kinds and frames over a stretch of running.
struct LoopFigures {
    double wallSeconds = 0;
    double processCpu = 0;  // seconds, all threads
    double mainCpu = 0;     // seconds, this thread
    long long frames = 0;
    long long presented = 0;

    LoopFigures& operator+=(const LoopFigures& o) {
        wallSeconds += o.wallSeconds;
        processCpu += o.processCpu;
        mainCpu += o.mainCpu;
        frames += o.frames;
        presented += o.presented;
        return *this;
    }
};

// Measures `run`, which runs frames of `app`.
inline LoopFigures Measure(engine::App& app, const std::function<void()>& run) {
    const long long frames = app.frameCount();
    const long long presented = app.framesPresented();
    const auto wall = std::chrono::steady_clock::now();
    const double process = ProcessCpuSeconds();
    const double main = ThreadCpuSeconds();
    run();
    LoopFigures f;
    f.mainCpu = ThreadCpuSeconds() - main;
    f.processCpu = ProcessCpuSeconds() - process;
    f.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    f.frames = app.frameCount() - frames;
    f.presented = app.framesPresented() - presented;
    return f;
}

// The game's own loop (DesktopRuntime::Run: waiting for input and timers,
// pacing what moves) for `seconds` of wall time.
inline LoopFigures RunLoopFor(engine::DesktopRuntime& rt, double seconds) {
    rt.SetSaveOnExit(false);
    return Measure(rt.app(), [&rt, seconds] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        rt.Run([end] {
            if (std::chrono::steady_clock::now() >= end) {
                engine::RequestQuit();
            }
        });
        engine::ClearQuitRequest();
    });
}

// The figures as counters: CPU in percent of one core and in milliseconds
// per frame run, all threads and main thread, frames run and presented a second.
inline void Report(benchmark::State& state, const LoopFigures& f) {
    const double wall = f.wallSeconds > 0 ? f.wallSeconds : 1;
    const double frames = f.frames > 0 ? static_cast<double>(f.frames) : 1;
    state.counters["cpu_pct_all"] = 100 * f.processCpu / wall;
    state.counters["cpu_pct_main"] = 100 * f.mainCpu / wall;
    state.counters["ms_frame_all"] = 1000 * f.processCpu / frames;
    state.counters["ms_frame_main"] = 1000 * f.mainCpu / frames;
    state.counters["frames_per_s"] = static_cast<double>(f.frames) / wall;
    state.counters["presented_per_s"] = static_cast<double>(f.presented) / wall;
}

// Each iteration of a benchmark: the game's own loop for `seconds`; the
// figures of all of them as counters.
inline void LeaveAlone(benchmark::State& state, engine::DesktopRuntime& rt, double seconds) {
    LoopFigures total;
    for (auto _ : state) {
        total += RunLoopFor(rt, seconds);
    }
    Report(state, total);
}

}  // namespace bench
