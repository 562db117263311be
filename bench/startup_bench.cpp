// Whole-process start-up timing of the game: launches tarvio again and again
// and reports, as the median of the runs, the time from launch to the first
// frame drawn, and how long the five bundles took to prepare, unscramble and
// load inside it. The program prints both when TARVIO_TIMINGS is set.
//
//   startup_bench [--runs N] [--window] [--program PATH]
//
// Headless by default (--script, software renderer, no display needed);
// --window opens the real window instead (run it under a display, e.g.
// bench/run_startup_xvfb.sh), which is stopped with SIGTERM once it reported.
#include <fcntl.h>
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

extern char** environ;

namespace {

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Sample {
    double firstFrameMs = 0;
    double bundlesMs = 0;
};

// One launch; false when the program gave no timings line.
bool Launch(const std::string& program, const std::vector<std::string>& args, Sample& sample) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);

    const long long launched = MonotonicNanoseconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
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
            if (std::sscanf(text.c_str() + at,
                            "tarvio timings: first-frame-monotonic-ns=%lld bundles-ms=%lf",
                            &frameNs, &bundlesMs) == 2) {
                sample.firstFrameMs = static_cast<double>(frameNs - launched) / 1e6;
                sample.bundlesMs = bundlesMs;
                found = true;
            }
        }
    }
    kill(pid, SIGTERM);  // a window runs until it is closed; a script ends by itself
    while (read(pipeFds[0], buffer, sizeof buffer) > 0) {
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!found) {
        std::fprintf(stderr, "no timings from the program:\n%s\n", text.c_str());
    }
    return found;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 10;
    bool window = false;
    std::string program = TARVIO_PROGRAM;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--window") {
            window = true;
        } else if (arg == "--program" && i + 1 < argc) {
            program = argv[++i];
        } else {
            std::fprintf(stderr, "usage: startup_bench [--runs N] [--window] [--program PATH]\n");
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

    std::vector<double> frames, bundles;
    for (int run = 0; run < runs; ++run) {
        // A fresh data folder each time, as on a first launch.
        const std::filesystem::path data = root / ("data" + std::to_string(run));
        std::vector<std::string> args = {"--data-dir", data.string(), "--seed", "1"};
        if (!window) {
            args.push_back("--script");
            args.push_back((root / "quit.script").string());
        }
        Sample sample;
        if (!Launch(program, args, sample)) {
            std::filesystem::remove_all(root);
            return 1;
        }
        frames.push_back(sample.firstFrameMs);
        bundles.push_back(sample.bundlesMs);
    }
    std::filesystem::remove_all(root);

    std::printf("%s, median of %d runs:\n", window ? "window" : "headless (--script)", runs);
    std::printf("  launch to first frame   %7.1f ms  (min %.1f, max %.1f; aim < 300)\n",
                Median(frames), *std::min_element(frames.begin(), frames.end()),
                *std::max_element(frames.begin(), frames.end()));
    std::printf("  five bundles loaded     %7.1f ms  (min %.1f, max %.1f; aim < 150)\n",
                Median(bundles), *std::min_element(bundles.begin(), bundles.end()),
                *std::max_element(bundles.begin(), bundles.end()));
    return 0;
}
