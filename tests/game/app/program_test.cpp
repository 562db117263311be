/*
 * Runs the game's program from its argument list to its exit status and checks what it prints,
 * what it leaves in the data folder and what a script did in the menu. A fixture test sets any
 * hook or environment variable first, then calls Tarvio, which returns the status and output, and
 * only then looks at files, menu_ or the log. Components planted by the hook act inside the run,
 * to quit it or spoil its data folder. The last test starts the real executable through the shell.
 */
#include "game/app/TarvioProgram.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/crypto/BundleKeys.h"
#include "engine/desktop/WindowState.h"
#include "engine/log/LogCapture.h"
#include "engine/media/SdlWindow.h"
#include "engine/services/AtomicFile.h"
#include "game/app/CommandLine.h"
#include "tests/engine/services/EnvironmentGuard.h"
#include "tests/engine/services/TempFolder.h"
#include "tests/game/app/ProgramFixture.h"
#include "tests/game/startup/StartupTestScenes.h"
#include "tests/support/PngPixels.h"
#include "tests/support/StartupRun.h"

namespace NUX::TARVIO {
namespace {

using engine::testing::EnvironmentGuard;
using engine::testing::TempFolder;
using testing::BundleFolderCopy;
using testing::Outcome;
using testing::ProbeMenu;
using testing::ProgramTest;

// Quits the game after a few frames, noting the window's mode (when it is one).
class Quitter : public engine::Component {
  public:
    // Receives the mode, so the caller's variable must outlive the run. Null leaves the mode
    // unnoted, but the component still quits.
    bool* fullscreen = nullptr;

  protected:
    void Update() override {
        if (++frames_ == 3) {
            // The cast gives null for no window or one of another class. Quit stands outside this
            // block, so such a run ends too.
            if (auto* window = dynamic_cast<engine::SdlWindow*>(app().window());
                window && fullscreen) {
                *fullscreen = window->IsFullscreen();
            }
            app().Quit();
        }
    }

  private:
    int frames_ = 0;
};

// --- Options ----------------------------------------------------------------

struct BadArgs {
    // Becomes the end of the test's name, so it must be unique in the table, as in a name ending
    // in /BadSeed.
    const char* name;
    std::vector<std::string> args;
    std::string error;  // the first line of standard error
    friend void PrintTo(const BadArgs& b, std::ostream* os) { *os << b.name; }
};

// The seed rows lie on both sides of the unsigned 64-bit range: -1 is below it, and
// 18446744073709551616 is 2^64, one above its largest value. The last rows pin the quoting:
// control bytes become \x escapes, and 200 bytes of a longer argument are shown before its total
// size.
const BadArgs kBadArgs[] = {
    {"Unknown", {"--bogus"}, "tarvio: unknown option --bogus"},
    {"Short", {"-x"}, "tarvio: unknown option -x"},
    {"Positional", {"play"}, "tarvio: unexpected argument \"play\""},
    {"NoSeed", {"--seed"}, "tarvio: option --seed needs a value"},
    {"EmptyDir", {"--data-dir="}, "tarvio: option --data-dir needs a value"},
    {"BadSeed",
     {"--seed", "12x"},
     "tarvio: bad value for --seed: \"12x\" (a whole number from 0 to 18446744073709551615)"},
    {"NegativeSeed",
     {"--seed=-1"},
     "tarvio: bad value for --seed: \"-1\" (a whole number from 0 to 18446744073709551615)"},
    {"HugeSeed",
     {"--seed", "18446744073709551616"},
     "tarvio: bad value for --seed: \"18446744073709551616\" (a whole number from 0 to "
     "18446744073709551615)"},
    {"FlagWithValue", {"--fullscreen=yes"}, "tarvio: option --fullscreen takes no value"},
    {"NoScript", {"--windowed", "--script"}, "tarvio: option --script needs a value"},
    {"ControlBytes", {"--\x1b[2J\x07"}, "tarvio: unknown option \"--\\x1b[2J\\x07\""},
    {"LongOptionOfControlBytes",
     {"--" + std::string(300, '\x03')},
     [] {
         // The argument is 2 dashes and 300 control bytes, 302 in all. The limit of 200 counts
         // bytes of the argument, not characters printed, so 198 control bytes follow the 2
         // dashes, each written as four characters.
         std::string quoted = "tarvio: unknown option \"--";
         for (int i = 0; i < 198; ++i) {
             quoted += "\\x03";
         }
         return quoted + "\"... (302 bytes in all)";
     }()},
    {"HugeArgument",
     {std::string(100000, 'a')},
     "tarvio: unexpected argument \"" + std::string(200, 'a') + "\"... (100000 bytes in all)"},
};

class ProgramOptions : public ProgramTest, public ::testing::WithParamInterface<BadArgs> {};

TEST_P(ProgramOptions, AreRefusedOnOneLineWithTheUsageAndStatusTwo) {
    const Outcome run = Tarvio(GetParam().args);
    EXPECT_EQ(run.status, 2);
    // Compares the whole of standard error, so an extra line or a missing usage line fails like a
    // wrong message.
    EXPECT_EQ(run.err, std::string(GetParam().error) + "\n" + UsageLine() + "\n");
    EXPECT_TRUE(run.out.empty());
}

INSTANTIATE_TEST_SUITE_P(Args, ProgramOptions, ::testing::ValuesIn(kBadArgs),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(CommandLineParse, ReadsEveryOptionInBothForms) {
    const std::vector<std::string_view> args = {"--fullscreen", "--data-dir", "/tmp/d",
                                                "--seed=42",    "--windowed", "--script=a.txt"};
    const auto line = ParseCommandLine(args);
    ASSERT_TRUE(line) << line.error();
    // The field is an optional: --windowed, coming last, leaves a false that is present, while the
    // empty list below leaves no value, so asking for a window differs from saying nothing.
    EXPECT_EQ(line->fullscreen, false) << "the last of the two counts";
    EXPECT_EQ(line->dataDir, "/tmp/d");
    EXPECT_EQ(line->seed, 42u);
    EXPECT_EQ(line->script, "a.txt");
    EXPECT_FALSE(line->help);
    const auto none = ParseCommandLine({});
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->fullscreen.has_value());
    EXPECT_FALSE(none->seed.has_value());
}

TEST_F(ProgramTest, HelpDocumentsTheOptionsAndTheScriptLanguage) {
    const Outcome run = Tarvio({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.empty());
    for (const char* part :
         {"--version", "--data-dir DIR", "--seed N", "--script FILE", "--fullscreen", "--windowed",
          "wait SECONDS", "click NAME", "drag NAME NAME", "key NAME", "shift+tab", "shot FILE.png",
          "quit", "F11", "~/.local/share/tarvio", "Exit status"}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    }
    const Outcome version = Tarvio({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "tarvio 0.1.0\n");
}

// A data folder the game cannot write to is refused before anything plays:
// named on one line, with the usage when it came from --data-dir.
TEST_F(ProgramTest, ADataFolderTheGameCannotWriteToIsRefusedBeforePlay) {
    std::ofstream(temp_.path() / "file") << "x";
    const std::string file = (temp_.path() / "file").string();
    // A path below a regular file: no folder can be made there, whatever rights the user has.
    const std::string under = (temp_.path() / "file" / "tarvio").string();
    const std::string quit = Script("click ProbePlay\nquit\n").string();
    struct Case {
        std::vector<std::string> args;
        std::string environment;  // TARVIO_DATA_DIR
        // 2 when the bad folder came from --data-dir, 1 when it came from the environment.
        int status;
        std::string error;  // the whole of standard error
    };
    // A window that did open would close by itself after a few frames.
    bool fullscreen = false;
    hooks_.addScenes = [&](engine::App& app) {
        app.RegisterScene(testing::kMenuPath, menu_.Builder());
        app.CreatePersistent<Quitter>("Quitter").fullscreen = &fullscreen;
    };
    const Case cases[] = {
        {{"--data-dir", file, "--script", quit},
         "",
         2,
         "tarvio: bad value for --data-dir: \"" + file + "\" (it is not a folder)\n" + UsageLine() +
             "\n"},
        {{"--data-dir=" + under, "--script", quit},
         "",
         2,
         "tarvio: bad value for --data-dir: \"" + under + "\" (Not a directory)\n" + UsageLine() +
             "\n"},
        {{"--script", quit},
         under,
         1,
         "tarvio: cannot keep the game's data in " + under +
             ": Not a directory (choose another folder with --data-dir DIR)\n"},
        {{},
         under,
         1,
         "tarvio: cannot keep the game's data in " + under +
             ": Not a directory (choose another folder with --data-dir DIR)\n"},
    };
    for (const Case& c : cases) {
        // Nothing in the loop unsets the variable, so a case added after the last two would still
        // run with it set.
        if (!c.environment.empty()) {
            environment_.Set("TARVIO_DATA_DIR", c.environment);
        }
        const Outcome run = Tarvio(c.args);
        EXPECT_EQ(run.status, c.status) << c.error;
        EXPECT_EQ(run.err, c.error);
        EXPECT_EQ(menu_.clicks, 0) << "nothing was played";
    }
    std::string text;
    // The file must keep its one byte; a refusal that had first opened it for plain writing would
    // have emptied it.
    ASSERT_TRUE(engine::ReadWholeFile(file, &text));
    EXPECT_EQ(text, "x");
}

TEST_F(ProgramTest, TheWriteTestLeavesNothingInTheDataFolder) {
    const Outcome run = Tarvio({DataArg(), "--script", Script("quit\n").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // Looks at the top level only. The iterator throws if the folder does not exist, so the run
    // must also have left one behind.
    for (const auto& entry : std::filesystem::directory_iterator(Data())) {
        EXPECT_EQ(entry.path().filename().string().find("write-test"), std::string::npos)
            << entry.path();
    }
}

// Takes the data folder away on the first frame: the session's data cannot be saved.
class FolderThief : public engine::Component {
  public:
    std::filesystem::path folder;

  protected:
    void Update() override {
        if (!done_) {
            done_ = true;
            // A removed folder could simply be created again at the save. A regular file under the
            // same name prevents that, and done_ keeps later frames from repeating this.
            std::filesystem::remove_all(folder);
            std::ofstream(folder) << "in the way";
        }
    }

  private:
    bool done_ = false;
};

TEST_F(ProgramTest, DataThatCannotBeSavedAtTheEndIsAFailure) {
    hooks_.addScenes = [this](engine::App& app) {
        app.CreatePersistent<FolderThief>("Thief").folder = Data();
    };
    const Outcome run = Tarvio({DataArg(), "--script", Script("wait 0.1\n").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("tarvio: cannot save the game's data: "), std::string::npos) << run.err;
}

// --- Scripted runs ----------------------------------------------------------

TEST_F(ProgramTest, AScriptShowsTheStartupPictureReachesTheMenuAndSaves) {
    const std::string first = (temp_.path() / "first.png").string();
    // The shot is taken half a second in, while the startup picture should still be up; the 3
    // seconds after it let the menu arrive before the click. The script's last line is a comment,
    // so the run ends by running out of commands.
    const Outcome run = Tarvio(
        {DataArg(), "--seed", "7", "--script",
         Script("wait 0.5\nshot " + first + "\nwait 3\nclick ProbePlay\n# no quit: the end saves\n")
             .string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(menu_.clicks, 1) << "the menu scene was reached and clicked";
    EXPECT_TRUE(std::filesystem::exists(Data() / "prefs.json"));

    const engine::testing::PngPixels shot(first);
    const engine::testing::PngPixels picture(
        (testing::BuildAppDataFolder() / "StreamingAssets/startup.png").string());
    ASSERT_TRUE(shot.ok());
    ASSERT_TRUE(picture.ok());
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 720);
    // Samples 10 rows, 20 to 650 in steps of 70, and 11 columns, 20 to 1270 in steps of 125. Both
    // images are read at the same coordinates, so the picture must appear unshifted and unscaled;
    // the 8 allows small colour differences.
    for (int y = 20; y < 720; y += 70) {
        for (int x = 20; x < 1280; x += 125) {
            ASSERT_TRUE(engine::testing::Near(shot.At(x, y), picture.At(x, y), 8))
                << x << "," << y << ": " << shot.At(x, y) << " vs " << picture.At(x, y);
        }
    }
}

TEST_F(ProgramTest, ScriptErrorsNameTheFileAndLineAndStopWithStatusTwo) {
    const auto parse = Script("wait 1\nwiat 2\n");
    Outcome run = Tarvio({DataArg(), "--script", parse.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("tarvio: " + parse.string() + ":2: unknown command \"wiat\""),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(Data() / "prefs.json")) << "nothing ran";

    const auto missing = Script("wait 0.1\nclick NoSuchButton\nclick ProbePlay\n");
    run = Tarvio({DataArg(), "--script", missing.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(missing.string() + ":2: click: no live object named \"NoSuchButton\""),
              std::string::npos)
        << run.err;

    run = Tarvio({DataArg(), "--script", (temp_.path() / "none.script").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("none.script: no such file"), std::string::npos) << run.err;
}

TEST_F(ProgramTest, QuitEndsTheScriptThere) {
    const std::string png = (temp_.path() / "after.png").string();
    const Outcome run =
        Tarvio({DataArg(), "--script", Script("quit\nshot " + png + "\n").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    // The shot stands after quit and must not be taken, while the data is saved as it is when a
    // script runs out.
    EXPECT_FALSE(std::filesystem::exists(png));
    EXPECT_TRUE(std::filesystem::exists(Data() / "prefs.json"));
}

TEST_F(ProgramTest, TimingsForTheBenchmarkComeOnceWhenAsked) {
    environment_.Set("TARVIO_TIMINGS", "1");
    ::testing::internal::CaptureStderr();
    const Outcome run = Tarvio({DataArg(), "--script", Script("wait 0.2\n").string()});
    // The timings are looked for in what the process wrote to standard error, not in run.err. This
    // call also ends the capture, so it comes before any check that can leave the test.
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.status, 0) << run.err;
    long long frameNs = 0;
    double bundlesMs = 0;
    const auto at = printed.find("tarvio timings: ");
    ASSERT_NE(at, std::string::npos) << printed;
    EXPECT_EQ(printed.find("tarvio timings: ", at + 1), std::string::npos) << "once";
    // sscanf returns the number of values converted and stops at the first mismatch, so 2 means
    // the words before each number matched too.
    ASSERT_EQ(std::sscanf(printed.c_str() + at,
                          "tarvio timings: first-frame-monotonic-ns=%lld bundles-ms=%lf", &frameNs,
                          &bundlesMs),
              2);
    EXPECT_GT(frameNs, 0);
    EXPECT_GT(bundlesMs, 0);
}

// --- A bundle that cannot be used: status 1, the player's data untouched ----

struct Broken {
    const char* name;
    void (*damage)(const std::filesystem::path&);
    const char* says;
    friend void PrintTo(const Broken& b, std::ostream* os) { *os << b.name; }
};

const Broken kBroken[] = {
    {"Missing", [](const std::filesystem::path& f) { std::filesystem::remove(f); }, "is missing"},
    {"Unreadable",
     [](const std::filesystem::path& f) {
         // A folder in the file's place exists but cannot be read as a file, even by root, whom
         // permissions would not stop.
         std::filesystem::remove(f);
         std::filesystem::create_directory(f);
     },
     "cannot be read"},
    {"Corrupt",
     [](const std::filesystem::path& f) {
         std::filesystem::remove(f);
         std::ofstream(f) << "definitely not a bundle";
     },
     "is damaged"},
};

class BrokenInstall : public ProgramTest, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenInstall, StopsWithStatusOneAndWritesNothingOfThePlayers) {
    // The damage is done to a copy, so the build's own app data stays whole for other tests.
    // TARVIO_APP_DIR must point at the copy before the first run.
    const BundleFolderCopy copy(temp_.path() / "app", testing::BuildAppDataFolder());
    const auto file = copy.File(NUX::UTILS::BundleFileName("mainmenu"));
    GetParam().damage(file);
    environment_.Set("TARVIO_APP_DIR", copy.appData().string());

    // Once over a data folder with the player's file, once over a fresh one.
    std::filesystem::create_directories(Data());
    // Valid preferences, compared byte for byte after the runs, so even a rewrite with the same
    // meaning would be noticed.
    const std::string saved = R"({"format": "tarvio-preferences", "version": 1, "entries": [)"
                              R"({"key": "KEY_A", "type": "int", "value": 3}]})";
    std::ofstream(Data() / "prefs.json") << saved;
    // Past the three seconds of the flash page, then out through the screen's button.
    const std::pair<std::string, std::string> runs[] = {
        {Data().string(), "wait 3.2\nclick QuitButton\n"},
        {(temp_.path() / "fresh").string(), "quit\n"}};
    for (const auto& [folder, script] : runs) {
        const Outcome run = Tarvio({"--data-dir", folder, "--script", Script(script).string()});
        EXPECT_EQ(run.status, 1);
        const std::string says =
            "tarvio: cannot start: the game file \"mainmenu\" " + std::string(GetParam().says);
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(run.err.rfind(says, 0), 0u) << run.err;
        EXPECT_NE(run.err.find("Reinstall"), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(file.string()), std::string::npos) << run.err;
        EXPECT_EQ(menu_.clicks, 0);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder) / "window.json"));
    }
    std::string after;
    ASSERT_TRUE(engine::ReadWholeFile(Data() / "prefs.json", &after));
    EXPECT_EQ(after, saved);
    EXPECT_FALSE(std::filesystem::exists(temp_.path() / "fresh" / "prefs.json"));
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenInstall, ::testing::ValuesIn(kBroken),
                         [](const auto& tested) { return std::string(tested.param.name); });

// --- The window --------------------------------------------------------------

TEST_F(ProgramTest, TheWindowRemembersItsModeAcrossRuns) {
    bool fullscreen = false;
    hooks_.addScenes = [&](engine::App& app) {
        app.CreatePersistent<Quitter>("Quitter").fullscreen = &fullscreen;
    };
    const auto state = Data() / "window.json";
    struct Step {
        std::vector<std::string> args;
        bool fullscreen;
    };
    // The order matters, as each step starts from the state the one before saved: --fullscreen in
    // step 2 must hold in step 3, which gives no mode, and --windowed in step 4 must hold in step
    // 5. Step 1 shows the default.
    const Step steps[] = {
        {{DataArg()}, false}, {{DataArg(), "--fullscreen"}, true},
        {{DataArg()}, true},  {{DataArg(), "--windowed"}, false},
        {{DataArg()}, false},
    };
    for (const Step& step : steps) {
        const Outcome run = Tarvio(step.args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(fullscreen, step.fullscreen) << step.args.back();
        const engine::WindowState saved = engine::LoadWindowState(state);
        EXPECT_EQ(saved.fullscreen, step.fullscreen) << step.args.back();
        // After a fullscreen run, too, the saved size must be the window's, not the screen's.
        EXPECT_EQ(saved.width, 1280);
        EXPECT_EQ(saved.height, 720);
    }
    EXPECT_TRUE(std::filesystem::exists(Data() / "prefs.json"));
}

TEST_F(ProgramTest, AWindowWhoseDataCannotBeSavedEndsWithStatusOne) {
    bool fullscreen = false;
    hooks_.addScenes = [&](engine::App& app) {
        // The thief acts on the first frame and the quitter on the third, so the folder is gone
        // before the closing save.
        app.CreatePersistent<FolderThief>("Thief").folder = Data();
        app.CreatePersistent<Quitter>("Quitter").fullscreen = &fullscreen;
    };
    engine::LogCapture log;
    const Outcome run = Tarvio({DataArg()});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "prefs.json"));
}

// No display named, or one named that is not there: one line, status 1.
// The session bus is named, as in a desktop session: with none, D-Bus tries
// to start one on the named display and leaks when that is not there.
TEST(ProgramProcess, WithoutADisplayItSaysHowToPlay) {
    TempFolder temp;
    const std::string out = (temp.path() / "out.txt").string();
    // The first is an option of env, the second an assignment. Options must come before
    // assignments, so this text goes ahead of DBUS_SESSION_BUS_ADDRESS in the command.
    for (const char* display : {"-u DISPLAY", "DISPLAY=:8937"}) {
        const std::string command =
            std::string(
                "timeout 60 env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR ") +
            display + " DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent TARVIO_DATA_DIR=" +
            (temp.path() / "data").string() + " " + TARVIO_PROGRAM + " > " + out + " 2>&1";
        const int status = std::system(command.c_str());
        // system returns a wait status, from which the exit code is unpacked. timeout and env pass
        // on the program's own code, but a program still running after 60 seconds gives 124 and
        // fails the check.
        ASSERT_TRUE(WIFEXITED(status)) << display;
        EXPECT_EQ(WEXITSTATUS(status), 1) << display;
        std::string text;
        engine::ReadWholeFile(out, &text);
        EXPECT_EQ(text,
                  "tarvio: no display: start the game from a desktop session, or play it headless "
                  "with --script FILE (see tarvio --help)\n")
            << display;
    }
}

}  // namespace
}  // namespace NUX::TARVIO
