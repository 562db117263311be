// How a run of the program ends: every clean end saves what the game holds
// once, and SIGINT and SIGTERM are clean ends with the shell's statuses.
#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/io/IOManager.h"
#include "engine/services/FilePreferences.h"
#include "engine/services/Quit.h"
#include "tests/game/app/ProgramFixture.h"

namespace NUX::TARVIO {
namespace {

using testing::Outcome;
using testing::ProgramTest;

// How the run is ended once a setting was changed without a save.
enum class End { Nothing, AppQuit, CloseWindow, Term, Interrupt };

// On its third frame, changes a setting without saving it, notes how many
// saves the file had, then ends the run as asked.
class Ender : public engine::Component {
  public:
    End end = End::Nothing;
    // Points at the fixture's count, which the save hook goes on raising while the run lasts.
    const int* saves = nullptr;
    int* savesAtChange = nullptr;

  protected:
    void Update() override {
        // The count goes on past 3, so the change and the ending happen once even when the run
        // lasts for more frames.
        if (++frames_ != 3) {
            return;
        }
        // With a save here, the stored value would be there whatever the ending did. The count is
        // noted after this and before the ending, so later saves can be told from earlier ones.
        NUX::CORE::IOManager::Instance().Set("KEY_CHANGED_UNSAVED", std::string("kept"), false);
        *savesAtChange = *saves;
        switch (end) {
            case End::Nothing:
                break;
            case End::AppQuit:
                app().Quit();
                break;
            case End::CloseWindow: {
                SDL_Event event{};
                event.type = SDL_QUIT;
                SDL_PushEvent(&event);
                break;
            }
            // The signal goes to the test's own process, because the run happens inside it. Unless
            // the run has its handler in place, the default action ends the whole test binary.
            case End::Term:
                ::raise(SIGTERM);
                break;
            case End::Interrupt:
                ::raise(SIGINT);
                break;
        }
    }

  private:
    int frames_ = 0;
};

class ProgramEnd : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The hook goes on as the run opens its preferences, so saves made before the change are
        // counted too and can be subtracted.
        hooks_.preferencesOpened = [this](engine::FilePreferences& preferences) {
            preferences.SetSaveHookForTest([this](engine::AtomicWriteStep step) {
                // The hook hears of the separate steps of a write. Only the rename counts, when
                // the new file has taken the old one's place, so a finished save adds exactly 1.
                saves_ += step == engine::AtomicWriteStep::Renamed ? 1 : 0;
            });
        };
    }
    void TearDown() override { engine::ClearQuitRequest(); }

    // Both counters are reset because one fixture serves all the cases. The Ender gets their
    // addresses, which stay valid as the run is over before this returns.
    Outcome Run(End end, std::vector<std::string> args) {
        saves_ = 0;
        savesAtChange_ = -1;
        hooks_.addScenes = [this, end](engine::App& app) {
            Ender& ender = app.CreatePersistent<Ender>("Ender");
            ender.end = end;
            ender.saves = &saves_;
            ender.savesAtChange = &savesAtChange_;
        };
        args.insert(args.begin(), DataArg());
        const Outcome run = Tarvio(args);
        // The request does not belong to a single run; left set, it could end the next case before
        // its third frame.
        engine::ClearQuitRequest();
        return run;
    }

    // Reads through a store and a manager of its own, so the answer comes from the file and not
    // from the shared manager that the Ender changed.
    std::string Stored() const {
        engine::FilePreferences store(Data() / "prefs.json");
        NUX::CORE::IOManager io(store);
        return io.GetString("KEY_CHANGED_UNSAVED", "");
    }

    int saves_ = 0;
    int savesAtChange_ = -1;
};

TEST_F(ProgramEnd, EveryCleanEndSavesWhatTheGameHoldsOnce) {
    // An hour's wait keeps the script from ending by itself, so the Ender has to end the run. The
    // short scripts wait 0.2 seconds, at 60 frames a second about 12 frames, which leaves room for
    // the third.
    const std::string wait = Script("wait 3600\n").string();
    const struct {
        const char* what;
        End end;
        std::vector<std::string> args;
        // A signal gives 128 plus its number: SIGTERM is 15, so 143, and SIGINT is 2, so 130.
        int status;
    } cases[] = {
        {"the end of a script", End::Nothing, {"--script", Script("wait 0.2\n").string()}, 0},
        {"a quit line", End::Nothing, {"--script", Script("wait 0.2\nquit\nwait 9\n").string()}, 0},
        {"the game quitting a script", End::AppQuit, {"--script", wait}, 0},
        {"SIGTERM in a script", End::Term, {"--script", wait}, 143},
        {"SIGINT in a script", End::Interrupt, {"--script", wait}, 130},
        {"the window closed", End::CloseWindow, {}, 0},
        {"the game quitting a window", End::AppQuit, {}, 0},
        {"SIGTERM in a window", End::Term, {}, 143},
        {"SIGINT in a window", End::Interrupt, {}, 130},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the value stored by the case before would satisfy the last check.
        std::filesystem::remove_all(Data());
        const Outcome run = Run(c.end, c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        // Has to stop the test: if the change never came and nothing was saved, the next check
        // would see 0 - (-1) = 1 and pass.
        ASSERT_GE(savesAtChange_, 0) << "the run reached the change";
        EXPECT_EQ(saves_ - savesAtChange_, 1) << "one save at the end";
        EXPECT_EQ(Stored(), "kept");
    }
}

// The program itself, signalled from outside while a script waits an hour.
TEST(ProgramSignals, EndAWaitingScriptInOrderWithTheShellsStatus) {
    engine::testing::TempFolder temp;
    const std::filesystem::path script = temp.path() / "wait.script";
    std::ofstream(script) << "wait 3600\n";
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const std::filesystem::path data = temp.path() / ("data" + std::to_string(signal));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child's standard error becomes the pipe before the program replaces it. If that
        // fails, _exit leaves without running the test's own cleanup in the copy.
        if (child == 0) {
            ::dup2(fds[1], STDERR_FILENO);
            ::close(fds[0]);
            ::setenv("TARVIO_TIMINGS", "1", 1);
            ::setenv("TARVIO_APP_DIR", testing::BuildAppDataFolder().c_str(), 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ::execl(TARVIO_PROGRAM, TARVIO_PROGRAM, "--data-dir", data.c_str(), "--script",
                    script.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // Running once its first frame is out.
        std::string said;
        char buffer[4096];
        ssize_t got = 0;
        // The whole text so far is searched, so a marker split over two reads is still found. The
        // parent closed its write end above; otherwise a child that died early would leave read
        // waiting for good.
        while (said.find("tarvio timings:") == std::string::npos &&
               (got = ::read(fds[0], buffer, sizeof buffer)) > 0) {
            said.append(buffer, static_cast<std::size_t>(got));
        }
        ASSERT_NE(said.find("tarvio timings:"), std::string::npos) << said;
        ::kill(child, signal);
        int status = 0;
        pid_t ended = 0;
        for (int i = 0; i < 600 && ended == 0; ++i) {  // a minute at most, for a slow machine
            // WNOHANG gives 0 while the child runs, which keeps the loop going, and the child's
            // pid once it has ended and been reaped.
            ended = ::waitpid(child, &status, WNOHANG);
            if (ended == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        // Killed and reaped here so that no process waiting an hour is left behind. The failure is
        // added without returning, so the pipe still gets closed.
        if (ended == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << "the signal did not end the run";
        }
        ::close(fds[0]);
        // A process ended by a signal's default action has no exit status, so 128 + signal below
        // can only be a status the program itself returned.
        ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself, saving nothing";
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        EXPECT_TRUE(std::filesystem::exists(data / "prefs.json"));
    }
}

}  // namespace
}  // namespace NUX::TARVIO
