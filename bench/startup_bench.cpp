// Whole-process start-up timing of the game: launches tarvio again and again
// and reports, as the median of the runs, the time from launch to the first
// frame drawn, and how long the five bundles took to prepare, unscramble and
// load inside it. The program prints both when TARVIO_TIMINGS is set.
//
//   startup_bench [--runs N] [--window] [--idle SECONDS] [--program PATH]
//
// Headless by default (--script, software renderer, no display needed);
// --window opens the real window instead (run it under a display, e.g.
// bench/run_startup_xvfb.sh), leaves it alone for --idle seconds after its
// first frame (2 by default: the start-up picture, nothing moving), and
// stops it with SIGTERM. For the window it also reports the CPU of every
// thread of the process up to the first frame, and while it was left alone
// that CPU beside the main thread's and the frames run and presented a second
// (what the program prints when it ends).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Launch.h"

namespace {

using bench::Median;

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Sample {
    double firstFrameMs = 0;
    double bundlesMs = 0;
    // CPU of all threads to the first frame; the window's stretch after it.
    double startupCpuMs = 0;
    double idleSeconds = 0;
    double idleCpuMs = 0, idleMainCpuMs = 0;
    long long idleFrames = 0, idlePresented = 0;
    bool idleReported = false;
};

// Reads what the program prints for `seconds` (it must not fill the pipe).
void Drain(int fd, std::string& text, double seconds) {
    const long long until = MonotonicNanoseconds() + static_cast<long long>(seconds * 1e9);
    char buffer[4096];
    for (long long now = MonotonicNanoseconds(); now < until; now = MonotonicNanoseconds()) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>((until - now) / 1000000) + 1) > 0) {
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got <= 0) {
                return;
            }
            text.append(buffer, static_cast<std::size_t>(got));
        }
    }
}

// One launch; false when the program gave no timings line.
bool Launch(const std::string& program, const std::vector<std::string>& args, double idle,
            Sample& sample) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return false;
    }
    const long long launched = MonotonicNanoseconds();
    const pid_t pid = bench::Spawn(program, args, pipeFds[1], pipeFds[0]);
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        return false;
    }

    std::string text;
    bool found = false;
    char buffer[4096];
    ssize_t got = 0;
    while (!found && (got = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
        const auto at = text.find("tarvio timings: ");
        if (at != std::string::npos && text.find('\n', at) != std::string::npos) {
            long long frameNs = 0;
            double bundlesMs = 0;
            const int read = std::sscanf(
                text.c_str() + at,
                "tarvio timings: first-frame-monotonic-ns=%lld bundles-ms=%lf process-cpu-ms=%lf",
                &frameNs, &bundlesMs, &sample.startupCpuMs);
            if (read >= 2) {  // an older program prints no CPU
                sample.firstFrameMs = static_cast<double>(frameNs - launched) / 1e6;
                sample.bundlesMs = bundlesMs;
                found = true;
            }
        }
    }
    if (found && idle > 0) {
        Drain(pipeFds[0], text, idle);
    }
    kill(pid, SIGTERM);  // a window runs until it is closed; a script ends by itself
    while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = text.find("tarvio timings: after-first-frame ");
    if (end != std::string::npos &&
        std::sscanf(text.c_str() + end,
                    "tarvio timings: after-first-frame seconds=%lf frames=%lld presented=%lld "
                    "process-cpu-ms=%lf main-cpu-ms=%lf",
                    &sample.idleSeconds, &sample.idleFrames, &sample.idlePresented,
                    &sample.idleCpuMs, &sample.idleMainCpuMs) == 5) {
        sample.idleReported = true;
    }
    if (!found) {
        std::fprintf(stderr, "no timings from the program:\n%s\n", text.c_str());
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 10;
    bool window = false;
    double idle = 2;
    std::string program = TARVIO_PROGRAM;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--window") {
            window = true;
        } else if (arg == "--idle" && i + 1 < argc) {
            idle = std::max(0.0, std::atof(argv[++i]));
        } else if (arg == "--program" && i + 1 < argc) {
            program = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: startup_bench [--runs N] [--window] [--idle SECONDS] "
                         "[--program PATH]\n");
            return 2;
        }
    }

    char folder[] = "/tmp/tarvio-startup-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        return 1;
    }
    const std::filesystem::path root = folder;
    std::ofstream(root / "quit.script") << "quit\n";
    setenv("TARVIO_TIMINGS", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    std::vector<double> frames, bundles, startupCpu, idleCpu, idleMain, idleFps, idlePresented;
    for (int run = 0; run < runs; ++run) {
        // A fresh data folder each time, as on a first launch.
        const std::filesystem::path data = root / ("data" + std::to_string(run));
        std::vector<std::string> args = {"--data-dir", data.string(), "--seed", "1"};
        if (!window) {
            args.push_back("--script");
            args.push_back((root / "quit.script").string());
        }
        Sample sample;
        if (!Launch(program, args, window ? idle : 0, sample)) {
            std::filesystem::remove_all(root);
            return 1;
        }
        frames.push_back(sample.firstFrameMs);
        bundles.push_back(sample.bundlesMs);
        startupCpu.push_back(sample.startupCpuMs);
        if (window && sample.idleReported && sample.idleSeconds > 0) {
            const double s = sample.idleSeconds;
            idleCpu.push_back(sample.idleCpuMs / 10 / s);  // percent of one core
            idleMain.push_back(sample.idleMainCpuMs / 10 / s);
            idleFps.push_back(static_cast<double>(sample.idleFrames) / s);
            idlePresented.push_back(static_cast<double>(sample.idlePresented) / s);
        }
    }
    std::filesystem::remove_all(root);

    std::printf("%s, median of %d runs:\n", window ? "window" : "headless (--script)", runs);
    std::printf("  launch to first frame   %7.1f ms  (min %.1f, max %.1f; aim < 300)\n",
                Median(frames), *std::min_element(frames.begin(), frames.end()),
                *std::max_element(frames.begin(), frames.end()));
    std::printf("  five bundles loaded     %7.1f ms  (min %.1f, max %.1f; aim < 150)\n",
                Median(bundles), *std::min_element(bundles.begin(), bundles.end()),
                *std::max_element(bundles.begin(), bundles.end()));
    std::printf("  CPU to first frame      %7.1f ms  (every thread)\n", Median(startupCpu));
    if (!idleCpu.empty()) {
        std::printf(
            "  left alone %.0f s after:  %6.2f %% of a core, every thread (main thread "
            "%.2f %%)\n",
            idle, Median(idleCpu), Median(idleMain));
        std::printf(
            "                          %6.2f frames run and %.2f presented a second "
            "(aim 0-1)\n",
            Median(idleFps), Median(idlePresented));
    }
    return 0;
}
