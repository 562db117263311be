/*
 * Checks the path from a notification to the notify-send program: finding it on PATH, building its
 * argument list and starting it detached. The texts must reach the program as plain arguments,
 * never through a shell and never as options. Small scripts written into a temporary folder take
 * the program's place, and PATH is set so that lookup finds them. PATH and the current folder
 * belong to the whole process, so tests that change them must put them back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/NotifySend.h"
#include "engine/services/AtomicFile.h"
#include "tests/engine/services/EnvironmentGuard.h"
#include "tests/engine/services/TempFolder.h"

namespace engine {
namespace {

void WriteProgram(const std::filesystem::path& path, const std::string& body, bool executable) {
    std::filesystem::create_directories(path.parent_path());
    {
        // The inner block closes the stream before the mode is set and the file is run; Linux
        // refuses to execute a file that is still open for writing.
        std::ofstream out(path);
        out << body;
    }
    ::chmod(path.c_str(), executable ? 0755 : 0644);
}

TEST(FindOnPath, TakesTheFirstExecutableInAnAbsoluteFolder) {
    testing::TempFolder folder;
    testing::EnvironmentGuard env;
    const auto plain = folder.path() / "plain" / "notify-send";
    const auto good = folder.path() / "good" / "notify-send";
    const auto later = folder.path() / "later" / "notify-send";
    WriteProgram(plain, "x", false);
    WriteProgram(good, "x", true);
    WriteProgram(later, "x", true);
    // A folder that bears the program's name; lookup has to pass over it although an entry of that
    // name exists.
    std::filesystem::create_directories(folder.path() / "dir" / "notify-send");
    std::filesystem::create_directories(folder.path() / "rel");
    WriteProgram(folder.path() / "rel" / "notify-send", "x", true);
    const auto home = std::filesystem::current_path();
    // Makes rel a folder that really resolves and holds an executable, so skipping it is due to
    // its being relative, not to its being absent.
    std::filesystem::current_path(folder.path());

    // The candidates before good each fail for another reason: two empty entries, which by custom
    // mean the current folder, then a relative folder, a directory and a file without execute
    // permission. The later folder shows that the first match wins.
    env.Set("PATH",
            "::rel:" + (folder.path() / "dir").string() + ":" + (folder.path() / "plain").string() +
                ":" + (folder.path() / "good").string() + ":" + (folder.path() / "later").string());
    EXPECT_EQ(FindOnPath("notify-send"), good);
    // Joined to the good folder this would lead to a real executable, so it is refused because a
    // name may not contain a path.
    EXPECT_TRUE(FindOnPath("../good/notify-send").empty());
    EXPECT_TRUE(FindOnPath("").empty());
    env.Set("PATH", "rel");
    EXPECT_TRUE(FindOnPath("notify-send").empty()) << "relative folders never supply a program";
    env.Clear("PATH");
    EXPECT_TRUE(FindOnPath("notify-send").empty());
    std::filesystem::current_path(home);
}

TEST(NotifySendArguments, KeepTextsAsSeparateArgumentsAfterTheOptions) {
    struct Case {
        std::string app;
        std::string icon;
        std::vector<std::string> expected;
    };
    // The title looks like an option and the message like shell code. The "--" before them ends
    // the options, and as separate list elements they need no quoting.
    const LocalNotification n{"-t 0", "Hello; $(rm -rf ~)", SmallIcon::Bell, {1, 1, 1, 1}};
    const Case cases[] = {
        {"", "", {"--", "-t 0", "Hello; $(rm -rf ~)"}},
        {"Tarvio", "", {"--app-name=Tarvio", "--", "-t 0", "Hello; $(rm -rf ~)"}},
        {"Tarvio",
         "/usr/share/icons/tarvio.png",
         {"--app-name=Tarvio", "--icon=/usr/share/icons/tarvio.png", "--", "-t 0",
          "Hello; $(rm -rf ~)"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NotifySendArguments(n, c.app, c.icon), c.expected) << c.app << " " << c.icon;
    }
}

// A stand-in notify-send that writes the arguments it got, one per line.
TEST(ShowWithNotifySend, RunsTheProgramOnPathWithTheArgumentsAsTheyStand) {
    testing::TempFolder folder;
    testing::EnvironmentGuard env;
    const auto out = folder.path() / "args.txt";
    const auto canary = folder.path() / "canary";
    // The script writes to a .tmp file and then renames it, so the loop below can never read half
    // of the arguments.
    WriteProgram(folder.path() / "bin" / "notify-send",
                 "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + out.string() +
                     ".tmp\"\nmv \"" + out.string() + ".tmp\" \"" + out.string() + "\"\n",
                 true);
    env.Set("PATH", (folder.path() / "bin").string() + ":/usr/bin:/bin");

    const LocalNotification n{"Tarvio - Chinese Poker",
                              "Hi $(touch " + canary.string() + ")",
                              SmallIcon::Bell,
                              {1, 1, 1, 1}};
    ASSERT_TRUE(ShowWithNotifySend(n, "Tarvio", ""));
    std::string got;
    // The program runs detached and gives no sign when it is done, so its output is awaited for up
    // to 500 times 10 ms, about five seconds.
    for (int i = 0; i < 500 && !ReadWholeFile(out, &got); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(got, "--app-name=Tarvio\n--\nTarvio - Chinese Poker\nHi $(touch " + canary.string() +
                       ")\n");
    // The canary would exist had a shell expanded the $(touch ...) in the message.
    EXPECT_FALSE(std::filesystem::exists(canary));
}

TEST(ShowWithNotifySend, FalseWithoutADesktopService) {
    testing::TempFolder folder;
    testing::EnvironmentGuard env;
    // An empty folder as the whole PATH, so a notify-send installed on the machine cannot be
    // found.
    env.Set("PATH", folder.path().string());
    EXPECT_FALSE(ShowWithNotifySend({"t", "m", SmallIcon::Bell, {1, 1, 1, 1}}, "", ""));
}

// Although the program is detached, a failure to execute it comes back to the caller, both for a
// file without execute permission and for one that does not exist.
TEST(StartDetached, FalseWhenTheProgramCannotRun) {
    testing::TempFolder folder;
    const auto plain = folder.path() / "not-a-program";
    WriteProgram(plain, "x", false);
    EXPECT_FALSE(StartDetached(plain.string(), {}));
    EXPECT_FALSE(StartDetached((folder.path() / "absent").string(), {}));
}

}  // namespace
}  // namespace engine
