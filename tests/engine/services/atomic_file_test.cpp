/*
 * Exercises the file helpers behind saving: the sweep of leftover temporaries, the walk along
 * symbolic links, the trial write, and how FilePreferences uses links when it saves. Each test
 * works in its own TempFolder and judges the outcome by what is on disk afterwards. The sweep test
 * relies on process ids, one ended and one still running, to tell stale names from live ones.
 */
#include "engine/services/AtomicFile.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "EndedProcess.h"
#include "TempFolder.h"
#include "engine/services/FilePreferences.h"

namespace engine {
namespace {

using testing::TempFolder;

using testing::EndedProcess;

// Sorted because directory iteration has no fixed order, which lets callers compare with a literal
// list.
std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        names.push_back(item.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFile, AFolderSweepRemovesTheStaleTemporariesOfEveryFileAndNothingElse) {
    TempFolder folder;
    const std::string dead = std::to_string(EndedProcess());
    const std::string live = std::to_string(::getppid());  // runs as long as this test
    // A name counts as a stale temporary when it reads as a base name, ".tmp-", the id of an ended
    // process, a dash and a number. The rows marked false each break one part: a live id, no final
    // number, no base name, or no temporary suffix.
    const struct {
        std::string name;
        bool removed;
    } files[] = {
        {"prefs.json.tmp-" + dead + "-0", true},
        {"window.json.tmp-" + dead + "-2", true},
        {"device-id.tmp-" + dead + "-0", true},
        {"reminders.json.tmp-" + dead + "-9", true},
        {".tarvio-write-test.tmp-" + dead + "-0", true},
        {"device-id.tmp-" + live + "-0", false},
        {"device-id.tmp-" + dead, false},
        {".tmp-" + dead + "-0", false},
        {"prefs.json", false},
        {"prefs.json.corrupt-20250101T000000Z", false},
    };
    for (const auto& f : files) {
        std::ofstream(folder.path() / f.name) << "partial";
    }
    // The folder and the link carry names that would match, so they show that the sweep goes by
    // file type too. Neither is included in the count of 5.
    std::filesystem::create_directory(folder.path() / ("dir.tmp-" + dead + "-1"));
    std::filesystem::create_symlink("prefs.json", folder.path() / ("link.tmp-" + dead + "-1"));

    EXPECT_EQ(RemoveStaleTemporariesIn(folder.path()), 5);
    for (const auto& f : files) {
        EXPECT_EQ(std::filesystem::exists(folder.path() / f.name), !f.removed) << f.name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / ("dir.tmp-" + dead + "-1")));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / ("link.tmp-" + dead + "-1")));
}

TEST(AtomicFile, FollowLinksWalksChainsAndRefusesLoops) {
    TempFolder folder;
    const std::filesystem::path& root = folder.path();
    std::filesystem::create_directory(root / "elsewhere");
    std::ofstream(root / "elsewhere" / "real.json") << "{}";
    std::filesystem::create_symlink("elsewhere/real.json", root / "hop");
    // Makes a chain of two links: prefs.json leads by an absolute path to hop, and hop by a
    // relative one to elsewhere/real.json. A relative target has to be resolved from the folder of
    // the link that holds it.
    std::filesystem::create_symlink(root / "hop", root / "prefs.json");
    std::filesystem::create_symlink("not-yet.json", root / "dangling");
    std::filesystem::create_symlink("loop-b", root / "loop-a");
    std::filesystem::create_symlink("loop-a", root / "loop-b");

    EXPECT_EQ(FollowLinks(root / "prefs.json"), root / "elsewhere/real.json");
    EXPECT_EQ(FollowLinks(root / "elsewhere/real.json"), root / "elsewhere/real.json");
    // A missing end is not an error: the answer is the path where the file would be created, so a
    // first save can go through a dangling link.
    EXPECT_EQ(FollowLinks(root / "dangling"), root / "not-yet.json");
    EXPECT_EQ(FollowLinks(root / "missing"), root / "missing");
    EXPECT_FALSE(FollowLinks(root / "loop-a"));
}

TEST(AtomicFile, ATrialWriteLeavesNothingBehindAndNamesWhatFailed) {
    TempFolder folder;
    std::string error;
    EXPECT_TRUE(TryWriteTemporary(folder.path() / ".probe", 300000, &error)) << error;
    EXPECT_TRUE(Names(folder.path()).empty());
    int code = 0;
    // The folder "no" does not exist, so creation itself fails and the code is ENOENT.
    EXPECT_FALSE(TryWriteTemporary(folder.path() / "no" / ".probe", 10, &error, &code));
    EXPECT_EQ(code, ENOENT);
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

// A link in place of the preferences file stays a link: the file it leads to
// is replaced, in its own folder, and nothing is left in either folder.
TEST(FilePreferencesLinks, SavingReplacesTheLinksTargetAndKeepsTheLink) {
    TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    const std::filesystem::path synced = folder.path() / "synced";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(synced);
    const std::filesystem::path link = data / "prefs.json";
    std::filesystem::create_symlink(synced / "prefs.json", link);  // dangling until the first save

    {
        FilePreferences prefs(link);
        prefs.SetString("chips", "1000");
        ASSERT_TRUE(prefs.Save()) << prefs.LastError();
    }
    // The first save created the target. These two replace an existing one, and each opens the
    // preferences afresh through the link.
    for (const char* chips : {"1500", "2500"}) {
        FilePreferences prefs(link);
        prefs.SetString("chips", chips);
        ASSERT_TRUE(prefs.Save()) << prefs.LastError();
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(FilePreferences(synced / "prefs.json").GetString("chips"), "2500");
    // A single name in each folder also proves that no temporary was left beside the link or
    // beside its target.
    EXPECT_EQ(Names(data), std::vector<std::string>{"prefs.json"});
    EXPECT_EQ(Names(synced), std::vector<std::string>{"prefs.json"});

    // A damaged target is moved aside beside itself; the link is left alone.
    std::ofstream(synced / "prefs.json") << "{torn";
    ::testing::internal::CaptureStderr();
    // Loading happens in the constructor, so the torn file is already moved aside when MovedAside
    // is asked.
    FilePreferences damaged(link);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(damaged.MovedAside().parent_path(), synced);
    EXPECT_TRUE(std::filesystem::is_symlink(link));

    // The old link must go first, since create_symlink fails when the name is taken.
    std::filesystem::remove(link);
    std::filesystem::create_symlink("prefs.json", link);  // leads to itself
    FilePreferences looped(link);
    // Constructing on a looped link is allowed. The failure shows in Save, which returns false and
    // leaves the reason in LastError.
    EXPECT_FALSE(looped.Save());
    EXPECT_NE(looped.LastError().find("loop"), std::string::npos) << looped.LastError();
}

}  // namespace
}  // namespace engine
