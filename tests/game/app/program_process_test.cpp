// The game as separate processes: the built program run headless on scripts,
// each on a data folder of its own.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/io/IOManager.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/FilePreferences.h"
#include "game/state/ZANConfig.h"
#include "game/table/ZANGamePlayRecords.h"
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

}  // namespace
}  // namespace NUX::TARVIO
