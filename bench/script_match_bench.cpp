// Whole-process time of a headless match: runs `tarvio --script` on a
// script that reaches the menu and quits, and on one that then plays N whole
// matches (deal, a quick choice, the showdown, continue), each on a fresh
// data folder; the median difference over N is the time of one match.
//
//   script_match_bench [--runs N] [--matches N] [--program PATH]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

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

double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct Sample {
    double wall = 0;
    double cpu = 0;  // user + system of the whole process
};

// One run to its end; false when it did not start or did not exit with 0.
bool Run(const std::string& program, const std::vector<std::string>& args, Sample& sample) {
    const double start = MonotonicSeconds();
    const pid_t pid = bench::Spawn(program, args);
    if (pid < 0) {
        return false;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    sample.wall = MonotonicSeconds() - start;
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    sample.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// To the menu, the daily gift claimed and the quick choices switched on.
constexpr const char* kToMenu =
    "wait 3.5\nclick ReceiveDailyReward\nclick DailyRewardPanelClose\n"
    "click SmenuButton\nwait 0.5\nclick SideHint\nclick SmenuButton\nwait 0.5\n";
// A new match at the cheapest table.
constexpr const char* kSit = "click MenuPlayButton\nclick PlayButton\n";
// One match from the deal to the next one's start (the first quick choice is
// never mis-set, so no prompt comes).
constexpr const char* kMatch =
    "wait 8\nclick FastChooseButton0\nclick GroupCardDoneButton\nclick GroupDoneButton\n"
    "wait 9\nclick ContinueButton\n";

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    int matches = 10;
    std::string program = TARVIO_PROGRAM;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--matches" && i + 1 < argc) {
            matches = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--program" && i + 1 < argc) {
            program = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: script_match_bench [--runs N] [--matches N] [--program PATH]\n");
            return 2;
        }
    }
    char folder[] = "/tmp/tarvio-match-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        return 1;
    }
    const std::filesystem::path root = folder;
    std::ofstream(root / "menu.script") << kToMenu << "quit\n";
    {
        std::ofstream play(root / "play.script");
        play << kToMenu << kSit;
        for (int m = 0; m < matches; ++m) {
            play << kMatch;
        }
        play << "quit\n";
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    std::vector<double> menuWall, menuCpu, matchWall, matchCpu;
    for (int run = 0; run < runs; ++run) {
        Sample menu, play;
        const std::string data = (root / ("data" + std::to_string(run))).string();
        std::filesystem::remove_all(data);
        if (!Run(program, {"--data-dir", data, "--seed", "1", "--script", (root / "menu.script")},
                 menu)) {
            std::fprintf(stderr, "the menu script failed\n");
            return 1;
        }
        std::filesystem::remove_all(data);
        if (!Run(program, {"--data-dir", data, "--seed", "1", "--script", (root / "play.script")},
                 play)) {
            std::fprintf(stderr, "the match script failed\n");
            return 1;
        }
        menuWall.push_back(menu.wall);
        menuCpu.push_back(menu.cpu);
        matchWall.push_back((play.wall - menu.wall) / matches);
        matchCpu.push_back((play.cpu - menu.cpu) / matches);
    }
    std::filesystem::remove_all(root);

    std::printf("headless --script, median of %d runs, %d matches a run:\n", runs, matches);
    std::printf("  start to menu and quit   %7.1f ms wall, %7.1f ms CPU\n", Median(menuWall) * 1e3,
                Median(menuCpu) * 1e3);
    std::printf("  one whole match          %7.1f ms wall, %7.1f ms CPU  (aim well under 200)\n",
                Median(matchWall) * 1e3, Median(matchCpu) * 1e3);
    return 0;
}
