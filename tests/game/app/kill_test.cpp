// The crash test: plays the real game (`tarvio --script`, a fixed --seed, a
// data folder of its own) match after match and kills it, with SIGKILL, at
// seeded moments and inside saves (the program's test hook, TARVIO_TEST_HOOK:
// a named point of the store, nothing timed). After each run, killed or not,
// the stored file must parse, nothing a killed write left may outlive the
// next start, and every stored change must be accounted for
// (CrashState.h: a settlement exactly as ScoreShowdown scores it, a grant, a
// fee, a new robot, a new deal; an unsettled match kept as it was).
//
//   kill_test --program PATH [--kills N] [--seed S]
//
// Prints the kills made per phase of a match; exit status 0 when every run
// kept every invariant and N kills were made.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/Collection.h"
#include "engine/runtime/Clock.h"
#include "game/logic/ZANController.h"
#include "game/logic/ZANLogic.h"
#include "game/state/ZANConfig.h"
#include "tests/game/app/CrashState.h"

extern char** environ;

namespace NUX::TARVIO::crash {
namespace {

using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;

// One line of a run's script and the phase of play it belongs to.
struct Line {
    std::string command;
    std::string phase;
};

struct Plan {
    std::string kind;
    std::vector<Line> lines;
    RunFacts facts;
};

// Where a run is to die: `rule` for TARVIO_TEST_HOOK ("" for none).
struct Kill {
    std::string rule;
    std::string point;  // frame, save, save.temp-written, save.renamed
    bool stop = false;  // stopped first, to see the temporary it is writing
};

using Rng = std::mt19937_64;

int Pick(Rng& rng, int lo, int hi) {  // lo..hi
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// The player holds a special hand: the rows go down by themselves.
bool PlayerSpecial(const Saved& saved) {
    if (!saved.deal) {
        return false;
    }
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < 13; ++i) {
        mask |= 1ull << saved.deal->indexCard[i];
    }
    ZANController::Instance().Initialize();
    return ZANLogic::Instance().CheckTypeFullCards(mask) != ZANFullCardType::Unknown;
}

Plan MakePlan(const Saved& saved, Rng& rng) {
    Plan plan;
    auto add = [&plan](std::string command, std::string phase) {
        plan.lines.push_back({std::move(command), std::move(phase)});
    };
    add("wait 3.5", "start");
    add("click ReceiveDailyReward", "daily gift");
    add("click DailyRewardPanelClose", "menu");
    if (!saved.firstChips) {
        plan.kind = "first start";
        add("wait 1", "menu");
        return plan;
    }
    add("click MenuPlayButton", "menu");
    // A new game over a saved one (its fee and the saved match go in one
    // save) one run in five.
    const int roll = Pick(rng, 0, 9);
    if (saved.playing == 0 || roll <= 1) {
        plan.kind = saved.playing == 0 ? "deal" : "new game";
        if (saved.playing == 1) {
            add("click _NewGameButton", "new game");
            plan.facts.newGame = true;
        }
        add("click PlayButton", "table choice");
        add("wait 8", "deal");
        add("key back", "leave and come back");
        add("wait 1", "menu");
        return plan;
    }
    plan.facts.resumed = true;
    add("click _ContinueButton", "resume");
    add("wait 1", "resume");
    if (saved.deal->Confirmed()) {
        // Confirmed before: the showdown comes by itself.
    } else if (PlayerSpecial(saved)) {
        add("click GroupDoneButton", "done");  // the hand's own rows are on the table
    } else {
        if (Pick(rng, 0, 2) == 0) {
            add("drag PanelCard0 PanelCard12", "drag");
        }
        add("click FastChooseButton0", "quick choice");
        add("click GroupCardDoneButton", "done");
        add("click GroupDoneButton", "done");
    }
    if (roll == 2) {
        plan.kind = "leave during the showdown";
        add("wait " + std::to_string(Pick(rng, 1, 12) * 0.5), "showdown");
        add("key back", "leave and come back");
        add("wait 1", "menu");
        return plan;
    }
    plan.kind = "play";
    add("wait 9", "showdown and settlement");
    add("click ContinueButton", "continue");
    add("wait 9", "deal");
    return plan;
}

// Frames a line takes, near enough for a seeded pick.
int Frames(const Line& line) {
    if (line.command.rfind("wait ", 0) == 0) {
        return static_cast<int>(std::ceil(std::stod(line.command.substr(5)) * 60));
    }
    if (line.command.rfind("drag ", 0) == 0) {
        return 14;
    }
    return line.command == "key back" ? 1 : 2;
}

// A line picked evenly, so that every phase gets its kills, short ones too.
Kill ChooseKill(const Plan& plan, Rng& rng) {
    Kill kill;
    const int line = Pick(rng, 1, static_cast<int>(plan.lines.size()));
    if (Pick(rng, 0, 9) < 4) {
        // A seeded frame of that line.
        kill.point = "frame";
        kill.rule = std::to_string(line) +
                    ":frame:" + std::to_string(Pick(rng, 1, Frames(plan.lines[line - 1]))) +
                    ":kill";
        return kill;
    }
    // The first or second save from that line on: the settlement's, a
    // two-part change's, a deal's, a table choice's...
    static const char* const kPoints[] = {"save", "save.temp-written", "save.renamed"};
    kill.point = kPoints[Pick(rng, 0, 2)];
    kill.stop = kill.point == "save.temp-written";
    kill.rule = std::to_string(line) + ":" + kill.point + ":" + std::to_string(Pick(rng, 1, 2)) +
                (kill.stop ? ":stop" : ":kill");
    return kill;
}

struct Outcome {
    bool killed = false;
    bool failed = false;
    std::string phase;  // where it was killed
    std::string log;    // its standard error
};

// The line that had begun when the run died: the hook reports each.
std::string PhaseAtDeath(const Plan& plan, const std::string& log) {
    std::istringstream in(log);
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        int reported = 0;
        unsigned long long frame = 0;
        if (std::sscanf(text.c_str(), "tarvio test hook: line %d frame %llu", &reported, &frame) ==
            2) {
            line = reported;
        }
    }
    return line >= 1 && line <= static_cast<int>(plan.lines.size())
               ? plan.lines[static_cast<std::size_t>(line - 1)].phase
               : "start";
}

Outcome Run(const std::string& program, const std::filesystem::path& data,
            const std::filesystem::path& work, const Plan& plan, const Kill& kill,
            std::uint64_t seed) {
    const std::filesystem::path script = work / "run.script";
    {
        std::ofstream out(script);
        for (const Line& line : plan.lines) {
            out << line.command << "\n";
        }
    }
    const std::filesystem::path log = work / "run.log";
    const std::string hook = "TARVIO_TEST_HOOK=report" + (kill.rule.empty() ? "" : ";" + kill.rule);
    std::vector<std::string> env = {hook, "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::string(*e).rfind("TARVIO_TEST_HOOK=", 0) != 0) {
            env.emplace_back(*e);
        }
    }
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> args = {program,        "--data-dir",         data.string(),
                                     "--seed",       std::to_string(seed), "--script",
                                     script.string()};
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    Outcome outcome;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
        outcome.failed = true;
        outcome.log = "cannot start " + program;
        return outcome;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, WUNTRACED);
    if (WIFSTOPPED(status)) {
        // Stopped inside a save: its temporary is there, the old file whole.
        if (Leftovers(data).empty()) {
            outcome.failed = true;
            outcome.log = "stopped with its temporary written, but none is in the folder\n";
        }
        ::kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    std::ifstream in(log);
    outcome.log += std::string(std::istreambuf_iterator<char>(in), {});
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        outcome.killed = true;
        outcome.phase = PhaseAtDeath(plan, outcome.log);
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        outcome.failed = true;
    }
    return outcome;
}

// The test's own edits before a run: quick choices on, no rating prompt,
// chips enough for a new game, and the daily gift there to claim or not.
bool Prepare(const std::filesystem::path& data, const Saved& saved, Rng& rng) {
    if (!saved.firstChips) {
        return false;  // a first start still to be made
    }
    engine::PreferenceMap values = saved.values;
    SetInt(values, Keys::KEY_HINT, 1);
    for (const char* key : {Keys::KEY_ZAN_EXIT_BUTTON, Keys::KEY_ZAN_RATE_NOW,
                            Keys::KEY_ZAN_NO_THANKS, Keys::KEY_ZAN_REMIND_ME_LATER}) {
        SetInt(values, key, 0);
    }
    if (saved.chips[0] < 5000) {
        SetString(values, Keys::KEY_PLAYER_CHIP, "20000");
    }
    const bool offer = Pick(rng, 0, 2) == 0;
    SetString(values, Keys::KEY_REWARD,
              offer ? "0" : std::to_string(engine::RealClock().LocalNowTicks()));
    Write(data, values);
    return offer;
}

int Main(int argc, char** argv) {
    std::string program;
    int kills = 200;
    std::uint64_t seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--program") {
            program = argv[i + 1];
        } else if (arg == "--kills") {
            kills = std::atoi(argv[i + 1]);
        } else if (arg == "--seed") {
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        }
    }
    if (program.empty()) {
        std::fprintf(stderr, "usage: kill_test --program PATH [--kills N] [--seed S]\n");
        return 2;
    }
    char pattern[] = "/tmp/tarvio-kill-test-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        return 1;
    }
    const std::filesystem::path work = pattern;
    Rng rng(seed);
    std::map<std::string, int> byPhase, byPoint, byKind;
    int made = 0, runs = 0, settlements = 0, folders = 0;
    std::filesystem::path data;
    while (made < kills) {
        // Fresh installations often enough that the first start's grant
        // gets its kills too.
        if (data.empty() || Pick(rng, 0, 9) == 0) {
            data = work / ("data" + std::to_string(++folders));  // a fresh installation
            std::filesystem::remove_all(data);
        }
        std::string error;
        std::optional<Saved> found = Read(data, &error);
        if (!found) {
            std::fprintf(stderr, "after run %d: %s\n", runs, error.c_str());
            return 1;
        }
        const RunFacts offer{Prepare(data, *found, rng), false, false};
        std::optional<Saved> before = Read(data, &error);
        Plan plan = MakePlan(*before, rng);
        plan.facts.giftOffered = offer.giftOffered || !before->rewardOffered;
        const Kill kill = Pick(rng, 0, 4) == 0 ? Kill{} : ChooseKill(plan, rng);
        const Outcome outcome = Run(program, data, work, plan, kill, rng());
        ++runs;
        std::optional<Saved> after = Read(data, &error);
        std::string problem = outcome.failed ? "the run failed:\n" + outcome.log : "";
        if (problem.empty() && !after) {
            problem = error;
        }
        bool settled = false;
        if (problem.empty()) {
            problem = CheckRun(*before, *after, plan.facts, &settled);
        }
        const std::vector<std::string> left = Leftovers(data);
        const bool ownTemporary = outcome.killed && kill.point == "save.temp-written";
        if (problem.empty() && !left.empty() && !ownTemporary) {
            problem = "left in the data folder after a start: " + left.front();
        }
        if (!problem.empty()) {
            std::fprintf(stderr, "run %d (%s, %s): %s\nkept in %s\n", runs, plan.kind.c_str(),
                         kill.rule.empty() ? "not killed" : kill.rule.c_str(), problem.c_str(),
                         work.c_str());
            return 1;
        }
        settlements += settled ? 1 : 0;
        if (outcome.killed) {
            ++made;
            ++byPhase[outcome.phase];
            ++byPoint[kill.point];
            ++byKind[plan.kind];
            if (outcome.phase == "showdown and settlement" && kill.point != "frame") {
                ++byPoint["save (the settlement's)"];
            }
        }
    }
    std::printf("%d kills in %d runs over %d installations, %d matches settled\n", made, runs,
                folders, settlements);
    for (const auto& [phase, count] : byPhase) {
        std::printf("  %-26s %4d\n", phase.c_str(), count);
    }
    for (const auto& [point, count] : byPoint) {
        std::printf("  at %-23s %4d\n", point.c_str(), count);
    }
    for (const auto& [kind, count] : byKind) {
        std::printf("  in a run of %-27s %4d\n", (kind + ":").c_str(), count);
    }
    std::filesystem::remove_all(work);
    return 0;
}

}  // namespace
}  // namespace NUX::TARVIO::crash

int main(int argc, char** argv) {
    return NUX::TARVIO::crash::Main(argc, argv);
}
