// The soak: many whole matches in one headless game through the real scenes
// (start-up, menu, table choice, then match after match at the table, seat 0
// taking the first quick choice: the robots' own search), on a real
// preferences file. After every match the settlement is checked as the crash
// test checks it (CrashState.h); it reports resident memory after the
// 100th and the last match, the file's size and matches per second.
//
//   soak [--matches N] [--fresh] [--memory-growth-allowed]
//
// The statistics start at their cap (a long-time player), so that what
// grows past the 100th match is the game's, not the data's; --fresh starts
// from a new player's records instead, for runs where speed counts more.
//
// Exit status 1 when an invariant broke, or memory grew by 5 % or more past
// the 100th match (unless allowed: AddressSanitizer holds freed memory in
// its quarantine, so only its leak report tells there).
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/io/IOManager.h"
#include "engine/desktop/HeadlessRuntime.h"
#include "engine/services/FilePreferences.h"
#include "game/app/GameScenes.h"
#include "game/state/ZANChipManager.h"
#include "game/state/ZANConfig.h"
#include "tests/game/app/CrashState.h"
#include "tests/support/StartupRun.h"

namespace NUX::TARVIO::crash {
namespace {

using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;

// Resident memory of the process now, in KiB.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    return 0;
}

double Seconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

class Soak {
  public:
    explicit Soak(std::filesystem::path data)
        : data_(std::move(data)), prefs_(data_ / "prefs.json") {
        engine::HeadlessOptions o;
        o.drawEachFrame = false;  // as a script run: real textures, drawn for a picture only
        o.preferences = &prefs_;
        o.dataFolder = data_;
        o.appDataFolder = testing::BuildAppDataFolder();
        rt_ = std::make_unique<engine::HeadlessRuntime>(o);
        StartupServices startup;
        startup.folders = BundleFolders::ForThisMachine();
        RegisterGameScenes(rt_->app(), startup);
        LoadFirstScene(rt_->app());
    }

    engine::Harness& h() { return rt_->harness(); }

    // Clicks an object once it is shown (a few seconds of game time at most).
    bool Click(const std::string& name) {
        if (!h().AdvanceUntil([&] { return h().IsVisible(name); }, 60 * 20)) {
            std::fprintf(stderr, "%s never showed\n", name.c_str());
            return false;
        }
        return h().Click(name);
    }

    // To the first match: the menu, the quick choices on, the cheapest table.
    bool Sit(bool fresh) {
        if (!h().AdvanceUntil([&] { return rt_->app().activeScene() == "Menu"; }, 600)) {
            return false;
        }
        CORE::IOManager& io = CORE::IOManager::Instance();
        if (fresh) {
            io.Set(Keys::KEY_HINT, 1, true);
        } else {
            Records::ListStatisticMainPlayer full;
            const std::int64_t now = rt_->app().LocalNowTicks();
            for (std::size_t i = 0; i < Records::ListStatisticMainPlayer::kMaxEntries; ++i) {
                full.statistics.push_back(
                    {1, 0, 100, 0, now - static_cast<std::int64_t>(i) * 10'000'000});
            }
            io.Set(Keys::KEY_HINT, 1, false);
            io.Set(Keys::KEY_ZAN_STATISTIC_MAIN_PLAYER, full.ToJson(), true);
        }
        return Click("DailyRewardPanelClose") && Click("MenuPlayButton") && Click("PlayButton");
    }

    // One match from the deal to the next; "" when it kept every invariant.
    std::string Match() {
        if (!h().AdvanceUntil(
                [&] { return h().IsVisible("GroupCardPanel") || h().IsVisible("GroupDoneButton"); },
                60 * 20)) {
            return "the panel never opened";
        }
        std::string error;
        const std::optional<Saved> before = Read(data_, &error);
        if (!before) {
            return error;
        }
        if (h().IsVisible("GroupCardPanel") &&
            !(Click("FastChooseButton0") && Click("GroupCardDoneButton"))) {
            return "the quick choice could not be made";
        }
        if (!Click("GroupDoneButton") ||
            !h().AdvanceUntil([&] { return h().IsVisible("ContinueButton"); }, 60 * 20)) {
            return "the match never came to its settlement";
        }
        const std::optional<Saved> after = Read(data_, &error);
        if (!after) {
            return error;
        }
        bool settled = false;
        if (std::string problem = CheckRun(*before, *after, RunFacts{}, &settled);
            !problem.empty() || !settled) {
            return problem.empty() ? "the match was not settled" : problem;
        }
        // Enough chips for the next match, and robots able to sit (the
        // table replaces a poor one itself).
        if (ZANChipManager::_GetChipPlayer(0) < 1000) {
            ZANChipManager::_SetChipPlayer(0, 5000);
        }
        return h().Click("ContinueButton") ? "" : "no continue";
    }

  private:
    std::filesystem::path data_;
    engine::FilePreferences prefs_;
    std::unique_ptr<engine::HeadlessRuntime> rt_;
};

int Main(int argc, char** argv) {
    int matches = 10000;
    bool growthAllowed = false;
    bool fresh = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--matches" && i + 1 < argc) {
            matches = std::max(100, std::atoi(argv[++i]));
        } else if (arg == "--fresh") {
            fresh = true;
        } else if (arg == "--memory-growth-allowed") {
            growthAllowed = true;
        }
    }
    char pattern[] = "/tmp/tarvio-soak-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        return 1;
    }
    const std::filesystem::path data = pattern;
    long at100 = 0, atEnd = 0;
    std::uintmax_t fileAt100 = 0;
    int failed = 0;
    double start = 0;
    {
        Soak soak(data);
        if (!soak.Sit(fresh)) {
            std::fprintf(stderr, "the table was never reached\n");
            return 1;
        }
        start = Seconds();
        for (int m = 1; m <= matches && failed == 0; ++m) {
            if (std::string problem = soak.Match(); !problem.empty()) {
                std::fprintf(stderr, "match %d: %s\n", m, problem.c_str());
                failed = m;
            }
            if (m == 100) {
                at100 = ResidentKiB();
                fileAt100 = std::filesystem::file_size(data / "prefs.json");
            }
            if (m == matches) {
                atEnd = ResidentKiB();
            }
            if (m % 1000 == 0) {
                std::fprintf(stderr, "match %d: %ld KiB resident\n", m, ResidentKiB());
            }
        }
    }
    const double took = Seconds() - start;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const std::uintmax_t file = std::filesystem::file_size(data / "prefs.json");
    std::filesystem::remove_all(data);
    if (failed != 0) {
        return 1;
    }
    const double growth = 100.0 * static_cast<double>(atEnd - at100) / static_cast<double>(at100);
    std::printf("%d matches in %.1f s: %.1f matches a second\n", matches, took, matches / took);
    std::printf(
        "resident memory: %ld KiB after 100 matches, %ld KiB after %d (%+.1f %%), peak %ld KiB\n",
        at100, atEnd, matches, growth, usage.ru_maxrss);
    std::printf("prefs.json: %ju bytes after 100 matches, %ju after %d\n", fileAt100, file,
                matches);
    return growth < 5 || growthAllowed ? 0 : 1;
}

}  // namespace
}  // namespace NUX::TARVIO::crash

int main(int argc, char** argv) {
    return NUX::TARVIO::crash::Main(argc, argv);
}
