/*
 * Covers the script language from text to effect. ParseScript turns lines into commands or one
 * error that names file, line and reason, FormatScript writes commands back as text, and
 * LoadScript reads a file and reports why it could not. RunScript then plays commands against a
 * HeadlessRuntime and returns a ScriptOutcome telling how the run ended. The run tests share one
 * scene, laid out so that a click can be hidden by a dialog, and most go through Play, which
 * parses and runs in one step. Error messages are compared in full, so changing their wording
 * means changing the tables here.
 */
#include "engine/desktop/Script.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/desktop/ScriptRunner.h"
#include "engine/runtime/Button.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/PointerHandler.h"
#include "engine/services/AtomicFile.h"
#include "tests/engine/services/FileSizeLimit.h"
#include "tests/engine/services/TempFolder.h"
#include "tests/support/PngPixels.h"

namespace engine {
namespace {

using testing::FileSizeLimit;

using Kind = ScriptCommand::Kind;

TEST(ScriptParse, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
    // The text mixes what editors leave behind: a byte order mark, CRLF and LF endings,
    // indentation, a trailing comment and a blank line. None of these may end up in a command.
    const auto script = ParseScript(
        "\xEF\xBB\xBF# a repro\r\n"
        "wait 3.5\r\n"
        "\n"
        "   click PlayButton   # the big one\n"
        "drag Card3 \"Back Row/Slot 1\"\n"
        "key back\n"
        "shot out/Menu.PNG\n"
        "quit\n"
        "key shift+tab\n"
        "key 3\n",
        "repro.script");
    ASSERT_TRUE(script) << script.error();
    const std::vector<ScriptCommand>& c = script->commands;
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, 3.5);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].kind, Kind::Click);
    EXPECT_EQ(c[1].first, "PlayButton");
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[2].kind, Kind::Drag);
    EXPECT_EQ(c[2].first, "Card3");
    // The quotes keep the space inside one argument and are not part of the name.
    EXPECT_EQ(c[2].second, "Back Row/Slot 1");
    EXPECT_EQ(c[3].kind, Kind::KeyBack);
    EXPECT_EQ(c[4].kind, Kind::Shot);
    // The capital .PNG is accepted as an ending, and the path keeps its spelling.
    EXPECT_EQ(c[4].first, "out/Menu.PNG");
    EXPECT_EQ(c[5].kind, Kind::Quit);
    EXPECT_EQ(c[5].line, 8);
    EXPECT_EQ(c[6].kind, Kind::Key);
    EXPECT_EQ(c[6].key.key, Key::Tab);
    // shift+tab is the Tab key with a flag, not a key of its own.
    EXPECT_TRUE(c[6].key.shift);
    EXPECT_EQ(c[7].key.key, Key::Digit3);
    EXPECT_FALSE(c[7].key.shift);
}

TEST(ScriptParse, EveryKeyNameTheHelpListsIsAKey) {
    for (const char* name : {"tab", "shift+tab", "left", "right", "up", "down", "enter", "space",
                             "1", "2", "3", "4", "5", "6", "s"}) {
        EXPECT_TRUE(KeyNamed(name).has_value()) << name;
    }
    // Names must match exactly: another case, a trailing space, a digit past 6 or shift on another
    // key gives no key.
    for (const char* name : {"", "Tab", "7", "escape", "shift+enter", "S "}) {
        EXPECT_FALSE(KeyNamed(name).has_value()) << name;
    }
}

struct BadLine {
    const char* text;
    const char* error;  // the whole message
    friend void PrintTo(const BadLine& b, std::ostream* os) { *os << b.text; }
};

class ScriptParseError : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptParseError, NamesTheFileTheLineAndTheReason) {
    const auto script = ParseScript(std::string("wait 1\n# fine\n") + GetParam().text, "s.txt");
    ASSERT_FALSE(script);
    EXPECT_EQ(script.error(), GetParam().error);
}

// The cases cover an unknown command, numbers that are not numbers, out of range or followed by
// letters, wrong argument counts, bad keys and endings, and quoting errors. The last one holds
// control bytes, which the message must spell out as \x1b and \x07 rather than pass on to the
// terminal.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParseError,
    ::testing::Values(
        BadLine{"jump 3",
                "s.txt:3: unknown command \"jump\" (commands: wait, click, drag, key, shot, quit)"},
        BadLine{"wait soon", "s.txt:3: bad number \"soon\": wait takes seconds from 0 to 3600"},
        BadLine{"wait -1", "s.txt:3: bad number \"-1\": wait takes seconds from 0 to 3600"},
        BadLine{"wait 1e9", "s.txt:3: bad number \"1e9\": wait takes seconds from 0 to 3600"},
        BadLine{"wait nan", "s.txt:3: bad number \"nan\": wait takes seconds from 0 to 3600"},
        BadLine{"wait 1s", "s.txt:3: bad number \"1s\": wait takes seconds from 0 to 3600"},
        BadLine{"wait", "s.txt:3: wait takes 1 argument (wait SECONDS), not 0"},
        BadLine{"click", "s.txt:3: click takes 1 argument (click NAME), not 0"},
        BadLine{"click A B", "s.txt:3: click takes 1 argument (click NAME), not 2"},
        BadLine{"drag A", "s.txt:3: drag takes 2 arguments (drag NAME NAME), not 1"},
        BadLine{"key escape",
                "s.txt:3: unknown key \"escape\" (keys: back, tab, shift+tab, left, right, up, "
                "down, enter, space, 1 to 6, s)"},
        BadLine{"key", "s.txt:3: key takes 1 argument (key NAME), not 0"},
        BadLine{"shot frame.jpg",
                "s.txt:3: shot writes PNG files: \"frame.jpg\" does not end in .png"},
        BadLine{"quit now", "s.txt:3: quit takes 0 arguments (quit), not 1"},
        BadLine{"click \"Play", "s.txt:3: a double quote is not closed"},
        BadLine{"click \"\"", "s.txt:3: an empty name \"\" names nothing"},
        BadLine{"\x1b]0;owned\x07 1",
                "s.txt:3: unknown command \"\\x1b]0;owned\\x07\" (commands: wait, click, drag, "
                "key, shot, quit)"}));

// A line of megabytes is quoted by its first 200 bytes, in one short line.
TEST(ScriptParse, AHugeLineIsQuotedByItsStart) {
    // 2^20 letters and one control byte, 1048577 bytes in all. The message gives that full size
    // but quotes 200 letters, so the control byte at the end is not shown.
    const std::string verb = std::string(1u << 20, 'x') + "\x1b";
    const auto script = ParseScript(verb + " 1\n", "s.txt");
    ASSERT_FALSE(script);
    EXPECT_EQ(script.error(), "s.txt:1: unknown command \"" + std::string(200, 'x') + "\"... (" +
                                  std::to_string(verb.size()) +
                                  " bytes in all) (commands: wait, click, drag, key, shot, quit)");
}

// Whatever ParseScript reads, FormatScript writes so that it reads back the same.
TEST(ScriptFormat, WritesWhatReadsBackAsTheSameCommands) {
    // Chosen for what a writer gets wrong: very small numbers, names with spaces, a # that would
    // start a comment if unquoted, a backslash, a quote in the middle of a word, and tabs and
    // carriage returns inside or after a name.
    const char* texts[] = {
        "wait 3.5\nwait 0\nwait 3600\nwait 0.1\nwait 1e-300\n",
        "click Play\nclick \"Back Row/Slot 1\"\nclick \"#x\"\nclick \"\\a\"\nclick a\"b\n",
        "drag A\tB\ndrag \"a b\" \"\tc\"\n",
        "drag a\rb c\r\t\nclick \"c\r\"\n",
        "key back\nshot out/Menu.PNG\nshot \"my shots/a.png\"\nquit\n",
        "key tab\nkey shift+tab\nkey left\nkey enter\nkey space\nkey 6\nkey s\n",
    };
    for (const char* text : texts) {
        const auto first = ParseScript(text, "a");
        ASSERT_TRUE(first) << first.error();
        const std::string written = FormatScript(first->commands);
        const auto again = ParseScript(written, "b");
        ASSERT_TRUE(again) << again.error() << "\n" << written;
        ASSERT_EQ(again->commands.size(), first->commands.size()) << written;
        for (std::size_t i = 0; i < first->commands.size(); ++i) {
            const ScriptCommand& a = first->commands[i];
            const ScriptCommand& b = again->commands[i];
            EXPECT_EQ(a.kind, b.kind) << written;
            // Exact equality on doubles: the writer has to give enough digits for 0.1 and 1e-300
            // to read back as the same value.
            EXPECT_EQ(a.seconds, b.seconds) << written;
            EXPECT_EQ(a.first, b.first) << written;
            EXPECT_EQ(a.second, b.second) << written;
            EXPECT_EQ(a.key.key, b.key.key) << written;
            EXPECT_EQ(a.key.shift, b.key.shift) << written;
        }
        // Writing a second time gives the same text, so the written form is stable.
        EXPECT_EQ(FormatScript(again->commands), written);
    }
    // The form is also the short one: 2.50 loses its zero, while the quotes around a name with a
    // space stay.
    EXPECT_EQ(FormatScript(ParseScript("wait 2.50\nclick \"a b\"\n", "c")->commands),
              "wait 2.5\nclick \"a b\"\n");
}

TEST(ScriptLoad, AFileThatCannotBeReadSaysWhy) {
    testing::TempFolder folder;
    const auto large = folder.path() / "large.script";
    std::ofstream(large) << "quit\n";
    // One byte past the limit. It is refused by its size, though its first line is a valid
    // command.
    std::filesystem::resize_file(large, kMaxScriptBytes + 1);  // sparse: nothing is written
    const auto loop = folder.path() / "loop.script";
    // A link to itself, so resolving it fails with the system's own message, which LoadScript must
    // pass on.
    std::filesystem::create_symlink(loop, loop);
    const struct {
        std::filesystem::path file;
        std::string error;
    } cases[] = {
        {"/nonexistent/run.script", "/nonexistent/run.script: no such file"},
        {"/", "/: not a file"},
        {large, large.string() + ": " + std::to_string(kMaxScriptBytes + 1) +
                    " bytes, more than the 64 MiB a script may hold"},
        {loop, loop.string() + ": Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        const auto script = LoadScript(c.file);
        ASSERT_FALSE(script) << c.file;
        EXPECT_EQ(script.error(), c.error);
    }
}

// --- Playing a script --------------------------------------------------------

struct Dragged : Component, PointerHandler {
    // World positions in order of arrival, so a test can check where a drag began, how it moved
    // and where it ended.
    std::vector<Vec2> downs, drags, ups;
    void OnPointerDown(const PointerEvent& e) override { downs.push_back(e.position); }
    void OnDrag(const PointerEvent& e) override { drags.push_back(e.position); }
    void OnPointerUp(const PointerEvent& e) override { ups.push_back(e.position); }
};

struct BackCounter : Component {
    int presses = 0;
    // Counts the frames in which back is seen as pressed, so a press that lasted two frames would
    // count as 2.
    void Update() override { presses += app().backPressed() ? 1 : 0; }
};

// A table with a card, a slot, a button under an open dialog, a closed
// dialog and an open one whose buttons share a name, and a quit button.
class ScriptRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HeadlessOptions options;
        options.width = 320;
        options.height = 180;
        rt_ = std::make_unique<HeadlessRuntime>(options);
        rt_->app().RegisterScene("scenes/Probe.scene", [this](App& app) { Build(app); });
        ASSERT_TRUE(rt_->harness().Load("scenes/Probe.scene"));
    }

    // Inside this class the name Button means this helper, which is why the component is written
    // engine::Button. The listener keeps a reference to the counter, so the counter must outlive
    // the object; the ones passed in are fixture members.
    GameObject& Button(App& app, const char* name, Vec3 at, int order, GameObject* parent,
                       int& clicks) {
        GameObject& o = app.CreateObject(name, parent);
        o.localPosition = at;
        auto& image = o.AddComponent<Image>();
        image.size = {1, 1};
        image.order = order;
        o.AddComponent<engine::Button>().AddListener([&clicks] { ++clicks; });
        return o;
    }

    void Build(App& app) {
        GameObject& card = app.CreateObject("Card");
        card.localPosition = {-5, -2, 0};
        card.AddComponent<Image>().size = {1, 1.4f};
        dragged_ = &card.AddComponent<Dragged>();
        // A bare position with no image: a drag can end on an object that draws nothing.
        app.CreateObject("Slot").localPosition = {4, 3, 0};
        back_ = &app.CreateObject("Keys").AddComponent<BackCounter>();
        Button(app, "Under", {0, 0, 0}, 0, nullptr, under_);

        GameObject& closed = app.CreateObject("ClosedDialog");
        // Same name as the open dialog's button, at the origin and with the highest order in the
        // scene. Were its dialog not inactive, it would be on top, so a click that wrongly reached
        // it would show in closedClose_.
        Button(app, "Close", {0, 0, 0}, 20, &closed, closedClose_);
        closed.SetActive(false);
        GameObject& dialog = app.CreateObject("Dialog");
        auto& backdrop = app.CreateObject("Backdrop", &dialog).AddComponent<Image>();
        // Covers x -3 to 3 and y -2 to 2 at order 10: over the Under button at order 0 and below
        // the dialog's own buttons at 11. The card's centre at x = -5 and the quit button at x = 7
        // lie outside it.
        backdrop.size = {6, 4};
        backdrop.order = 10;
        Button(app, "Close", {1.5f, 0, 0}, 11, &dialog, openClose_);
        Button(app, "Ok", {-1.5f, 0, 0}, 11, &dialog, ok_);

        // This button gets two listeners: the helper's counter and one that quits the app.
        Button(app, "QuitButton", {7, -4, 0}, 0, nullptr, quits_)
            .GetComponent<engine::Button>()
            ->AddListener([&app] { app.Quit(); });
    }

    // A text that does not parse marks the test as failed and gives a default outcome, so nothing
    // is run from it.
    ScriptOutcome Play(const std::string& text) {
        auto script = ParseScript(text, "t.script");
        EXPECT_TRUE(script) << script.error();
        return script ? RunScript(*rt_, script.value()) : ScriptOutcome{};
    }

    std::unique_ptr<HeadlessRuntime> rt_;
    Dragged* dragged_ = nullptr;
    BackCounter* back_ = nullptr;
    int under_ = 0, closedClose_ = 0, openClose_ = 0, ok_ = 0, quits_ = 0;
};

TEST_F(ScriptRunTest, ClicksReachTheButtonsOfTheOpenDialogAsThePointerWould) {
    const ScriptOutcome outcome = Play("click Ok\nclick Close\nclick Dialog/Close\nclick Under\n");
    // The click on Under also counts as carried out: its object is live, and the run does not fail
    // because something else was in the way.
    EXPECT_EQ(outcome.end, ScriptOutcome::End::Finished) << outcome.error;
    EXPECT_EQ(ok_, 1);
    // Once by plain name and once by the path Dialog/Close.
    EXPECT_EQ(openClose_, 2) << "the live Close, not the closed dialog's";
    EXPECT_EQ(closedClose_, 0);
    EXPECT_EQ(under_, 0) << "the dialog's backdrop covers it";
}

TEST_F(ScriptRunTest, KeysMoveTheFocusAndPressWhatItRestsOn) {
    // The open dialog's Ok and Close share a row; the quit button lies below.
    const ScriptOutcome outcome = Play("key tab\nkey right\nkey enter\nkey shift+tab\nkey space\n");
    EXPECT_EQ(outcome.end, ScriptOutcome::End::Finished) << outcome.error;
    // Tab puts the focus on Ok, right moves it to Close and enter presses it. Then shift+tab goes
    // back to Ok and space presses that, so each is clicked once.
    EXPECT_EQ(openClose_, 1);
    EXPECT_EQ(ok_, 1);
    EXPECT_EQ(under_, 0);
}

TEST_F(ScriptRunTest, DragPressesOnTheFirstMovesInStepsAndReleasesOnTheSecond) {
    const ScriptOutcome outcome = Play("drag Card Slot\n");
    ASSERT_FALSE(outcome.failed()) << outcome.error;
    ASSERT_EQ(dragged_->downs.size(), 1u);
    EXPECT_FLOAT_EQ(dragged_->downs[0].x, -5);
    EXPECT_FLOAT_EQ(dragged_->downs[0].y, -2);
    // A lower bound, since further moves may be reported around the press and the release.
    ASSERT_GE(dragged_->drags.size(), static_cast<std::size_t>(kScriptDragSteps));
    for (std::size_t i = 1; i < dragged_->drags.size(); ++i) {
        // The card is at x = -5 and the slot at x = 4, so x may stand still between two moves but
        // never go back.
        EXPECT_GE(dragged_->drags[i].x, dragged_->drags[i - 1].x) << "always towards the slot";
    }
    ASSERT_EQ(dragged_->ups.size(), 1u);
    // The release lands exactly on the slot's position, not on the last step before it.
    EXPECT_FLOAT_EQ(dragged_->ups[0].x, 4);
    EXPECT_FLOAT_EQ(dragged_->ups[0].y, 3);
}

// Time scale 0 stops the game's time, but a wait is measured on the harness clock, so the script
// still moves on.
TEST_F(ScriptRunTest, WaitsCountTheFixedClockEvenWhileGameTimeIsStopped) {
    rt_->app().SetTimeScale(0);
    const double before = rt_->harness().clock().Elapsed();
    const long long frames = rt_->app().frameCount();
    ASSERT_FALSE(Play("wait 2\nwait 0\n").failed());
    EXPECT_NEAR(rt_->harness().clock().Elapsed() - before, 2, 1e-6);
    // 2 seconds at 60 frames a second are 120 frames; wait 0 adds none.
    EXPECT_EQ(rt_->app().frameCount() - frames, 120);
}

TEST_F(ScriptRunTest, KeyBackAndShot) {
    testing::TempFolder folder;
    const std::string png = (folder.path() / "frame.png").string();
    ASSERT_FALSE(Play("key back\nshot " + png + "\n").failed());
    EXPECT_EQ(back_->presses, 1);
    std::ifstream in(png, std::ios::binary);
    char head[8] = {};
    in.read(head, 8);
    // A PNG file starts with a byte outside ASCII followed by these three letters, hence the
    // offset of 1.
    EXPECT_EQ(std::string(head + 1, 3), "PNG");
}

// A shot is written whole or not at all, and never into anything but a
// regular file: a device, a FIFO (which would block for ever) or a folder
// is refused, and a disk that fills up stops the run with its reason.
TEST_F(ScriptRunTest, AShotThatCannotBeWrittenWholeStopsTheRunWithItsReason) {
    testing::TempFolder folder;
    const auto fifo = folder.path() / "fifo.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto dir = folder.path() / "dir.png";
    std::filesystem::create_directory(dir);
    const auto full = folder.path() / "full.png";
    // A link, so the test for a regular file has to look at what it points to.
    std::filesystem::create_symlink("/dev/full", full);
    for (const std::filesystem::path& target : {full, fifo, dir}) {
        // The click after the shot shows whether the run really stopped; ok_ is checked to be 0
        // after all three targets.
        const ScriptOutcome outcome = Play("shot " + target.string() + "\nclick Ok\n");
        EXPECT_EQ(outcome.end, ScriptOutcome::End::Failed) << target;
        EXPECT_EQ(outcome.error,
                  "t.script:1: shot: cannot write \"" + target.string() + "\": not a regular file");
    }
    EXPECT_EQ(ok_, 0);

    // A file as large as the disk lets it be: the old picture stays whole.
    const auto kept = folder.path() / "kept.png";
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the shot tries to replace it.
    std::ofstream(kept) << "the old picture";
    {
        // 100 bytes are too few for the picture, so the write fails part of the way. The limit
        // ends with this block and does not touch the later shot.
        const FileSizeLimit little(100);
        const ScriptOutcome outcome = Play("shot " + kept.string() + "\n");
        EXPECT_EQ(outcome.error,
                  "t.script:1: shot: cannot write \"" + kept.string() + "\": File too large");
    }
    std::string text;
    ASSERT_TRUE(ReadWholeFile(kept, &text));
    EXPECT_EQ(text, "the old picture");
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        // The failed write must not leave its temporary file next to the picture either.
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
            << entry.path();
    }
    // The same target works once the limit is gone, and the old text is replaced by a full
    // picture.
    ASSERT_FALSE(Play("shot " + kept.string() + "\n").failed());
    const engine::testing::PngPixels shot(kept.string());
    EXPECT_TRUE(shot.ok());
    EXPECT_EQ(shot.width(), 320);
}

TEST_F(ScriptRunTest, QuitAndTheGamesOwnQuitStopTheScript) {
    // The script's own quit ends the run and leaves the app going: the next script still clicks a
    // button in it. When the game quits by itself, the outcome is AppQuit instead.
    EXPECT_EQ(Play("quit\nclick Ok\n").end, ScriptOutcome::End::Quit);
    EXPECT_EQ(ok_, 0);
    EXPECT_EQ(Play("click QuitButton\nclick Ok\n").end, ScriptOutcome::End::AppQuit);
    EXPECT_EQ(quits_, 1);
    EXPECT_EQ(ok_, 0);
}

TEST_F(ScriptRunTest, ALineThatCannotBeCarriedOutStopsWithItsFileAndLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"click Ok\n\nclick Nope\nclick Ok\n", "t.script:3: click: no live object named \"Nope\""},
        {"drag Card ClosedDialog\n", "t.script:1: drag: no live object named \"ClosedDialog\""},
        {"wait 0\nshot /nonexistent/dir/x.png\n",
         "t.script:2: shot: cannot write \"/nonexistent/dir/x.png\": No such file or directory"},
        {"click \"\x1b[2J\x07\"\n", "t.script:1: click: no live object named \"\\x1b[2J\\x07\""},
    };
    for (const Case& c : cases) {
        const ScriptOutcome outcome = Play(c.script);
        EXPECT_EQ(outcome.end, ScriptOutcome::End::Failed) << c.script;
        EXPECT_EQ(outcome.error, c.error);
    }
    // Only the first case clicks Ok, once before the failing line and once after it, so 1 means
    // that the second click never ran.
    EXPECT_EQ(ok_, 1) << "the line after a failing one does not run";
}

}  // namespace
}  // namespace engine
