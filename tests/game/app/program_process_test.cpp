// The game as separate processes: the built program run headless on scripts,
// each on a data folder of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/io/IOManager.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/FilePreferences.h"
#include "engine/services/FolderLock.h"
#include "game/state/ZANConfig.h"
#include "game/state/ZANGamePlayRecords.h"
#include "tests/engine/services/TempFolder.h"

namespace NUX::TARVIO {
namespace {

using engine::testing::TempFolder;

struct Outcome {
    int status = -1;
    std::string err;
};

class ProgramProcessTest : public ::testing::Test {
  protected:
    std::filesystem::path Script(const std::string& text) {
        const auto file = temp_.path() / ("s" + std::to_string(++scripts_) + ".script");
        std::ofstream(file) << text;
        return file;
    }

    // The program headless on `data`, with these arguments after the script's.
    Outcome Tarvio(const std::filesystem::path& data, const std::filesystem::path& script,
                   const std::string& args = "") {
        const std::filesystem::path err = temp_.path() / "err.txt";
        const std::string command =
            "timeout 120 env SDL_AUDIODRIVER=dummy TARVIO_DATA_DIR=" + data.string() + " " +
            TARVIO_PROGRAM + " --script " + script.string() + " " + args + " 2> " + err.string();
        const int status = std::system(command.c_str());
        Outcome run;
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        engine::ReadWholeFile(err, &run.err);
        return run;
    }

    TempFolder temp_;
    int scripts_ = 0;
};

// The deal a run left saved in its data folder.
std::vector<std::int32_t> SavedDeal(const std::filesystem::path& data) {
    engine::FilePreferences prefs(data / "prefs.json");
    CORE::IOManager io(prefs);
    const auto save = ZANGamePlayRecords::CardSave::FromJson(
        io.GetString(ZANConfig::KEY_ZAN_SAVE_DATA::KEY_ZAN_CARD_SAVING, ""));
    return save ? save->indexCard : std::vector<std::int32_t>{};
}

TEST_F(ProgramProcessTest, TheSeedFixesTheDealsOfAScriptRun) {
    // From the first start to the first deal at the first table.
    const auto script = Script(
        "wait 3.5\nclick DailyRewardPanelClose\nclick MenuPlayButton\nclick PlayButton\nwait "
        "0.5\nquit\n");
    std::vector<std::vector<std::int32_t>> deals;
    for (const char* seed : {"1", "2", "1"}) {
        const std::filesystem::path data = temp_.path() / ("data" + std::to_string(deals.size()));
        const Outcome run = Tarvio(data, script, std::string("--seed ") + seed);
        ASSERT_EQ(run.status, 0) << run.err;
        deals.push_back(SavedDeal(data));
        ASSERT_EQ(deals.back().size(), 52u) << "seed " << seed;
    }
    EXPECT_EQ(deals[0], deals[2]) << "one seed, the same deal";
    EXPECT_NE(deals[0], deals[1]) << "two seeds, two deals";
}

// What a folder holds: each file's name, size and time of its last change.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        struct stat st {};
        ::lstat(entry.path().c_str(), &st);
        out[entry.path().lexically_relative(folder).string()] =
            std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
            std::to_string(st.st_mtim.tv_nsec);
    }
    return out;
}

// A game that plays on (a script of an hour's waiting) until the test ends it.
class HeldGame {
  public:
    HeldGame(const std::filesystem::path& data, const std::filesystem::path& folder)
        : said_(folder / "held.err") {
        const std::filesystem::path script = folder / "held.script";
        std::ofstream(script) << "wait 3600\n";
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ::setenv("TARVIO_DATA_DIR", data.c_str(), 1);
            const int err = ::open(said_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(err, 2);
            ::execl(TARVIO_PROGRAM, TARVIO_PROGRAM, "--script", script.c_str(), nullptr);
            ::_exit(127);
        }
        // The game holds the folder once it saved there (a new file, also
        // where one was left by an earlier game).
        const std::string earlier = Stamp(data / "prefs.json");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Stamp(data / "prefs.json") == earlier &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ~HeldGame() {
        if (pid_ > 0) {
            Kill();
        }
    }
    // Asks it to end (SIGTERM), as a desktop's log-out would; its exit status.
    int Release() {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Ends it as a crash would.
    void Kill() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // What the game said on its way.
    std::string Said() const {
        std::string text;
        engine::ReadWholeFile(said_, &text);
        return text;
    }

  private:
    // The file's inode and time of change; empty while there is none.
    static std::string Stamp(const std::filesystem::path& file) {
        struct stat st {};
        if (::stat(file.c_str(), &st) != 0) {
            return {};
        }
        return std::to_string(st.st_ino) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
               std::to_string(st.st_mtim.tv_nsec);
    }

    std::filesystem::path said_;
    pid_t pid_ = -1;
};

// Ended by SIGTERM, the game saves and says which signal it was.
constexpr int kEndedByTerm = 128 + SIGTERM;

TEST_F(ProgramProcessTest, ASecondGameOnTheSameFolderSaysSoAndStops) {
    const std::filesystem::path data = temp_.path() / "data";
    const auto quick = Script("wait 0.1\nquit\n");
    {
        HeldGame first(data, temp_.path());
        ASSERT_TRUE(std::filesystem::exists(data / "prefs.json"));
        const Outcome second = Tarvio(data, quick);
        EXPECT_EQ(second.status, 1);
        EXPECT_NE(second.err.find("tarvio: Tarvio is already running"), std::string::npos)
            << second.err;
        EXPECT_EQ(first.Release(), kEndedByTerm) << first.Said();
    }
    // Once the first is gone the folder is free again.
    Outcome next = Tarvio(data, quick);
    EXPECT_EQ(next.status, 0) << next.err;

    // A game that dies leaves no lock behind.
    {
        HeldGame crashed(data, temp_.path());
        crashed.Kill();
    }
    next = Tarvio(data, quick);
    EXPECT_EQ(next.status, 0) << next.err;
}

// Held by another process (here this one), the folder is left exactly as it is.
TEST_F(ProgramProcessTest, AGameRefusedItsFolderTouchesNothingInIt) {
    const std::filesystem::path data = temp_.path() / "data";
    const auto quick = Script("wait 0.1\nquit\n");
    ASSERT_EQ(Tarvio(data, quick).status, 0);
    std::ofstream(data / "prefs.json.tmp-99999") << "a killed write";
    const auto before = Contents(data);
    {
        const engine::FolderLock held(data, "tarvio.lock");
        ASSERT_EQ(held.outcome(), engine::FolderLock::Outcome::Held);
        EXPECT_EQ(engine::FolderLock(data, "tarvio.lock").outcome(),
                  engine::FolderLock::Outcome::Busy);
        const Outcome refused = Tarvio(data, quick);
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("Tarvio is already running"), std::string::npos) << refused.err;
        EXPECT_EQ(Contents(data), before);
    }
    EXPECT_EQ(engine::FolderLock(data, "tarvio.lock").outcome(), engine::FolderLock::Outcome::Held);
}

// Another folder is another game's.
TEST_F(ProgramProcessTest, TwoGamesOnTwoFoldersBothPlay) {
    HeldGame first(temp_.path() / "one", temp_.path());
    const Outcome second = Tarvio(temp_.path() / "two", Script("wait 0.1\nquit\n"));
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(first.Release(), kEndedByTerm) << first.Said();
}

}  // namespace
}  // namespace NUX::TARVIO
