// What the program asks of its data folder before play, and what it clears
// there: the preferences file in the way, room for the next save, the
// leftovers of writes killed part-way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/io/IOManager.h"
#include "core/web/WebService.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/FilePreferences.h"
#include "engine/services/TestHook.h"
#include "tests/core/io/FakePreferencesStore.h"
#include "tests/engine/services/EndedProcess.h"
#include "tests/engine/services/FileSizeLimit.h"
#include "tests/game/app/ProgramFixture.h"

namespace NUX::TARVIO {
namespace {

using testing::Outcome;
using testing::ProgramTest;

// Two things that can stand in the file's place are tried in turn, a folder and a link to itself.
// Both must end the run with status 1.
TEST_F(ProgramTest, APreferencesFileThatCanNeverBeWrittenIsRefusedBeforePlay) {
    // The inner folder makes prefs.json a folder that is not empty, and its survival shows that
    // nothing was cleared away to make room.
    std::filesystem::create_directories(Data() / "prefs.json" / "inside");
    const std::string quit = Script("click ProbePlay\nquit\n").string();
    Outcome run = Tarvio({DataArg(), "--script", quit});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tarvio: cannot keep the game's data: " + (Data() / "prefs.json").string() +
                           " is a folder, where the game keeps its data file; move it out of the "
                           "way and start the game again\n");
    EXPECT_TRUE(std::filesystem::is_directory(Data() / "prefs.json" / "inside")) << "untouched";

    std::filesystem::remove_all(Data() / "prefs.json");
    // A relative target is looked up from the link's own folder, so this link names itself.
    std::filesystem::create_symlink("prefs.json", Data() / "prefs.json");
    run = Tarvio({DataArg(), "--script", quit});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("is a link that leads round in a loop"), std::string::npos) << run.err;
    // The menu is shared by both runs and both scripts ask for a click, so 0 here speaks for the
    // two of them.
    EXPECT_EQ(menu_.clicks, 0) << "nothing was played";
}

using engine::testing::FileSizeLimit;

TEST_F(ProgramTest, TheWriteCheckNeedsRoomForAWholeCopyOfThePreferences) {
    std::filesystem::create_directories(Data());
    // Twice the limit set below: a check that wrote only a few bytes would pass, while a copy as
    // large as the file cannot.
    const std::string saved(200000, ' ');  // the size of the file matters, not its text
    std::ofstream(Data() / "prefs.json") << saved;
    Outcome run;
    {
        // The program runs in this process, so the limit applies to its writes. The block ends
        // before the checks, so they run without it.
        const FileSizeLimit room(100000);
        run = Tarvio({DataArg(), "--script", Script("click ProbePlay\n").string()});
    }
    EXPECT_EQ(run.status, 2) << "a --data-dir that cannot take the save is a bad value";
    EXPECT_NE(run.err.find("bad value for --data-dir"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
    EXPECT_EQ(menu_.clicks, 0);
    std::string after;
    ASSERT_TRUE(engine::ReadWholeFile(Data() / "prefs.json", &after));
    // The blanks are not valid preferences, yet the file is neither replaced nor put aside: the
    // refusal comes before its contents matter.
    EXPECT_EQ(after, saved);
    for (const auto& entry : std::filesystem::directory_iterator(Data())) {
        // The lock file stays: it only says which game holds the folder.
        if (entry.path().filename() != "tarvio.lock") {
            EXPECT_EQ(entry.path().filename(), "prefs.json") << "the trial leaves nothing";
        }
    }
}

using engine::testing::EndedProcess;

TEST_F(ProgramTest, StartingRemovesWhatKilledWritesLeftOfEveryFile) {
    const std::filesystem::path cache = Data() / NUX::CORE::WebService::PROMOTE_SAVE_FOLDER;
    std::filesystem::create_directories(cache);
    // The names carry the id of a process that has ended, so these files cannot belong to a write
    // still going on.
    const std::string dead = std::to_string(EndedProcess());
    const std::string stale[] = {
        "prefs.json.tmp-" + dead + "-0",         "window.json.tmp-" + dead + "-1",
        "device-id.tmp-" + dead + "-0",          "reminders.json.tmp-" + dead + "-3",
        ".tarvio-write-test.tmp-" + dead + "-0",
    };
    for (const std::string& name : stale) {
        std::ofstream(Data() / name) << "partial";
    }
    // The unfinished download must go, while the finished picture beside it and a file the game
    // does not know must stay. Clearing out the folder wholesale would fail the last two checks.
    std::ofstream(cache / "banner.png.part") << "partial";
    std::ofstream(cache / "banner.png") << "a picture";
    std::ofstream(Data() / "notes.txt") << "the player's";

    const Outcome run = Tarvio({DataArg(), "--script", Script("quit\n").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const std::string& name : stale) {
        EXPECT_FALSE(std::filesystem::exists(Data() / name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(cache / "banner.png.part"));
    EXPECT_TRUE(std::filesystem::exists(cache / "banner.png"));
    EXPECT_TRUE(std::filesystem::exists(Data() / "notes.txt"));
}

// A damaged file on the real game: kept aside whole, the balance read back
// out of it, and the menu says so once.
TEST_F(ProgramTest, ADamagedFileIsKeptAsideItsBalanceKeptAndThePlayerTold) {
    hooks_.addScenes = {};  // the game's own menu
    std::filesystem::create_directories(Data());
    CORE::testing::FakePreferencesStore scratch;
    CORE::IOManager keys(scratch);  // the file's names are the scrambled ones
    // The text breaks off inside its second entry, so it does not parse as a whole, but the entry
    // with the balance before the break is complete and can still be read.
    const std::string damaged = R"({"format":"tarvio-preferences","version":1,"entries":[)"
                                R"({"key":")" +
                                keys.ParseKey("KEY_PLAYER_CHIP") +
                                R"(","type":"string","value":"1000000010"},{"key":"x","ty)";
    std::ofstream(Data() / "prefs.json") << damaged;
    const std::string shot = (temp_.path() / "notice.png").string();
    const Outcome run = Tarvio(
        {DataArg(), "--script",
         Script("wait 3.5\nshot " + shot + "\nclick BoardNoticeOk\nclick DailyRewardPanelClose\n")
             .string()});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(Data())) {
        // Only the start of the name is fixed, so the folder is searched for it. Exactly one match
        // is wanted: the damaged file must be neither lost nor put aside twice.
        if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) {
            aside.push_back(entry.path());
        }
    }
    ASSERT_EQ(aside.size(), 1u);
    std::string kept;
    ASSERT_TRUE(engine::ReadWholeFile(aside[0], &kept));
    EXPECT_EQ(kept, damaged);
    // Opened afresh from disk, so this checks what was saved and not what the run held in memory.
    // The script closes the daily reward without taking it, so the balance must match to the chip.
    engine::FilePreferences after(Data() / "prefs.json");
    EXPECT_EQ(after.GetString(keys.ParseKey("KEY_PLAYER_CHIP")), "1000000010")
        << "the balance was read back, not replaced by a fresh start";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// A disk that fills during play (the crash tests' hook fails every save from
// the third on): the player is told at once, the file stays the last good
// one, and the run ends saying the data could not be saved.
TEST_F(ProgramTest, AFullDiskIsToldAtOnceAndTheLastGoodFileKept) {
    hooks_.addScenes = {};
    // Must be set before Tarvio is called, and the guard in the fixture holds it along with the
    // other variables.
    environment_.Set("TARVIO_TEST_HOOK", "0:save:3:full");
    const std::string shot = (temp_.path() / "full.png").string();
    // Taking the gift is the change whose save fails. The shot comes 0.1 after that click and
    // before BoardNoticeOk is pressed, while the notice should be up.
    const Outcome run =
        Tarvio({DataArg(), "--script",
                Script("wait 3.5\nclick ReceiveDailyReward\nwait 0.1\nshot " + shot +
                       "\nclick BoardNoticeOk\nclick DailyRewardPanelClose\nwait 0.5\n")
                    .string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot save the game's data"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
    CORE::testing::FakePreferencesStore scratch;
    CORE::IOManager keys(scratch);
    // Reading the file again shows the balance without the gift, although the run itself had
    // already handed the gift out.
    engine::FilePreferences after(Data() / "prefs.json");
    EXPECT_EQ(after.GetString(keys.ParseKey("KEY_PLAYER_CHIP")), "1000")
        << "the gift's save never reached the disk; the file is the one before it";
    EXPECT_TRUE(std::filesystem::exists(shot)) << "the notice was on screen for the shot";
}

TEST(TestHookParse, ReadsRulesAndRefusesWhatItCannot) {
    // Rules are joined by semicolons; report stands alone, while the others have four fields.
    EXPECT_TRUE(engine::TestHook::Parse("report;12:save:1:kill;0:frame:300:stop;3:save:2:full"));
    // Each entry breaks the form in its own way: nothing at all, a lone action, a count of 0, a
    // negative first field, an unknown event, an action that does not go with frame, an unknown
    // action, and no action.
    for (const char* bad : {"", "kill", "1:save:0:kill", "-1:save:1:kill", "1:saves:1:kill",
                            "1:frame:1:full", "1:save:1:explode", "1:save:1"}) {
        const auto hook = engine::TestHook::Parse(bad);
        EXPECT_FALSE(hook) << bad;
        // The error may be asked for only when parsing failed, so a rule wrongly accepted is
        // reported above without reading an error that is not there.
        if (!hook) {
            EXPECT_NE(hook.error().find("TARVIO_TEST_HOOK"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace NUX::TARVIO
