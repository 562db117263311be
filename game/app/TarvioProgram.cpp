#include "game/app/TarvioProgram.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "core/io/IOManager.h"
#include "engine/ads/NotificationProvider.h"
#include "engine/desktop/DesktopRuntime.h"
#include "engine/desktop/DisplayCheck.h"
#include "engine/desktop/HeadlessRuntime.h"
#include "engine/desktop/MessageBox.h"
#include "engine/desktop/ScriptRunner.h"
#include "engine/desktop/WindowState.h"
#include "engine/log/Log.h"
#include "engine/log/Quoted.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/FilePreferences.h"
#include "engine/services/FolderLock.h"
#include "engine/services/OpenUrl.h"
#include "engine/services/PlatformFolders.h"
#include "engine/services/Quit.h"
#include "engine/services/TestHook.h"
#include "game/app/CommandLine.h"
#include "game/app/DataFolderCheck.h"

namespace NUX::TARVIO {
namespace {

// Also when the game could not keep the player's data.
constexpr int kExitCannotStart = 1;
constexpr int kExitUsage = 2;

// The file in the data folder whose lock says a game is using the folder.
constexpr const char* kLockFile = "tarvio.lock";
constexpr const char* kAlreadyRunning = "Tarvio is already running";

// The end of a session that ended in order: whatever the game holds,
// settings changed without a save among it, goes to the file in one save.
// False (the reason logged) when it could not be saved.
bool SaveGameData(engine::FilePreferences& preferences) {
    if (NUX::CORE::IOManager::Instance().SaveAll()) {
        return true;
    }
    // A store that refuses to save over an unusable file said so when it opened.
    if (!preferences.SavingBlocked()) {
        engine::Log::Error("preferences", preferences.LastError());
    }
    return false;
}

// The status of a session that ended and saved: what a shell expects of a
// signal that ended it, else 0.
int EndStatus() {
    const int signal = engine::QuitSignals::Received();
    return signal != 0 ? engine::QuitStatusFor(signal) : 0;
}

// A desktop session names its display; SDL_VIDEODRIVER picks one by hand.
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

std::int64_t Nanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

std::int64_t MonotonicNanoseconds() {
    return Nanoseconds(CLOCK_MONOTONIC);
}

// CPU of every thread of the process, those that ended included.
std::int64_t ProcessCpuNanoseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval& t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_usec * 1000;
    };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

// One run of the game on a runtime: its scenes, the start-up's report, and
// the timings lines of the benchmark (TARVIO_TIMINGS): when the first frame
// was out, and at the end what the run cost from there.
class Session {
  public:
    Session(std::ostream& err, const ProgramHooks& hooks)
        : err_(err), hooks_(hooks), timings_(std::getenv("TARVIO_TIMINGS") != nullptr) {}

    void Begin(engine::App& app) {
        StartupServices startup;
        startup.folders = BundleFolders::ForThisMachine();
        startup.onFailure = [this](const StartupFailure& failure) {
            failed_ = true;
            err_ << failure.Message() << std::endl;
        };
        startup.onBundlesLoaded = [this](std::chrono::nanoseconds took) { bundles_ = took; };
        RegisterGameScenes(app, startup);
        if (hooks_.addScenes) {
            hooks_.addScenes(app);
        }
        LoadFirstScene(app);
    }

    // After each frame: the timings line once the first frame is out.
    void FrameDone(const engine::App& app) {
        if (!timings_ || reported_) {
            return;
        }
        reported_ = true;
        first_ = {MonotonicNanoseconds(), ProcessCpuNanoseconds(),
                  Nanoseconds(CLOCK_THREAD_CPUTIME_ID), app.frameCount(), app.framesPresented()};
        std::fprintf(stderr,
                     "tarvio timings: first-frame-monotonic-ns=%lld bundles-ms=%.3f "
                     "process-cpu-ms=%.1f\n",
                     static_cast<long long>(first_.wall),
                     std::chrono::duration<double, std::milli>(bundles_).count(),
                     static_cast<double>(first_.processCpu) / 1e6);
        std::fflush(stderr);
    }

    // When the run ends: its cost after the first frame, all threads and the main one.
    void Finished(const engine::App& app) {
        if (!timings_ || !reported_) {
            return;
        }
        std::fprintf(
            stderr,
            "tarvio timings: after-first-frame seconds=%.3f frames=%lld presented=%lld "
            "process-cpu-ms=%.1f main-cpu-ms=%.1f\n",
            static_cast<double>(MonotonicNanoseconds() - first_.wall) / 1e9,
            app.frameCount() - first_.frames, app.framesPresented() - first_.presented,
            static_cast<double>(ProcessCpuNanoseconds() - first_.processCpu) / 1e6,
            static_cast<double>(Nanoseconds(CLOCK_THREAD_CPUTIME_ID) - first_.mainCpu) / 1e6);
        std::fflush(stderr);
    }

    // The start-up could not use a bundle: nothing of the player's may be written.
    bool failed() const { return failed_; }

  private:
    std::ostream& err_;
    const ProgramHooks& hooks_;
    bool timings_;
    bool reported_ = false;
    bool failed_ = false;
    std::chrono::nanoseconds bundles_{0};
    struct Mark {
        std::int64_t wall = 0, processCpu = 0, mainCpu = 0;
        long long frames = 0, presented = 0;
    } first_;
};

int PlayInWindow(const CommandLine& line, std::ostream& err, const ProgramHooks& hooks) {
    const std::filesystem::path stateFile = engine::WindowState::DefaultFile();
    engine::WindowState state = engine::LoadWindowState(stateFile);
    if (line.fullscreen) {
        state.fullscreen = *line.fullscreen;
    }
    engine::DesktopOptions options;
    options.window.title = "Tarvio";
    options.window.width = state.width;
    options.window.height = state.height;
    options.window.fullscreen = state.fullscreen;
    options.randomSeed = line.seed;
    const std::filesystem::path icon = engine::StreamingAssetsFolder() / "icon_256.png";
    options.appIcon = icon;

    auto noDisplay = [&err] {
        err << "tarvio: no display: start the game from a desktop session, or play it headless "
               "with --script FILE (see tarvio --help)"
            << std::endl;
        return kExitCannotStart;
    };
    if (!HasDisplay()) {
        return noDisplay();  // before SDL and its drivers print their own complaints
    }
    std::unique_ptr<engine::DesktopRuntime> runtime;
    try {
        runtime = std::make_unique<engine::DesktopRuntime>(options);
    } catch (const engine::NoDisplayError&) {
        return noDisplay();
    } catch (const std::exception& e) {
        err << "tarvio: cannot open the game window: " << e.what() << std::endl;
        return kExitCannotStart;
    }
    std::string iconBytes;
    if (engine::ReadWholeFile(icon, &iconBytes)) {
        runtime->window().SetIcon(
            {reinterpret_cast<const std::uint8_t*>(iconBytes.data()), iconBytes.size()});
    }

    if (hooks.preferencesOpened) {
        hooks.preferencesOpened(runtime->preferences());
    }

    Session session(err, hooks);
    session.Begin(runtime->app());
    runtime->SetSaveOnExit(false);  // saved below, through the game's own store
    runtime->Run([&] { session.FrameDone(runtime->app()); });
    session.Finished(runtime->app());
    if (session.failed() || !SaveGameData(runtime->preferences())) {
        return kExitCannotStart;  // the log said why the data was not saved
    }
    const engine::Vec2 size = runtime->window().WindowedSize();
    state.width = static_cast<int>(size.x);
    state.height = static_cast<int>(size.y);
    state.fullscreen = runtime->window().IsFullscreen();
    std::string error;
    if (!engine::SaveWindowState(stateFile, state, &error)) {
        err << "tarvio: cannot remember the window: " << error << std::endl;
    }
    return EndStatus();
}

// Tells the crash tests' hook of every frame, before the frame's other updates.
class HookFrames : public engine::Component {
  public:
    engine::TestHook* hook = nullptr;

  protected:
    void Update() override { hook->Reached(engine::TestHook::Point::Frame); }
};

// Hands the preferences' saves to the crash tests' hook.
void Hook(engine::FilePreferences& preferences, engine::TestHook& hook) {
    using Point = engine::TestHook::Point;
    preferences.SetSaveFaultForTest([&hook] { return hook.Reached(Point::Save); });
    preferences.SetSaveHookForTest([&hook](engine::AtomicWriteStep step) {
        hook.Reached(step == engine::AtomicWriteStep::TempWritten ? Point::SaveTempWritten
                                                                  : Point::SaveRenamed);
    });
}

int PlayScript(const CommandLine& line, std::ostream& err, const ProgramHooks& hooks) {
    const engine::Result<engine::Script> script = engine::LoadScript(line.script);
    if (!script) {
        err << "tarvio: " << script.error() << std::endl;
        return kExitUsage;
    }
    engine::Result<std::optional<engine::TestHook>> hookRead = engine::TestHook::FromEnvironment();
    if (!hookRead) {
        err << "tarvio: " << hookRead.error() << std::endl;
        return kExitUsage;
    }
    std::optional<engine::TestHook>& hook = hookRead.value();
    // Links and notifications are logged, never opened or shown: a script
    // starts no program of the desktop's.
    engine::LoggedUrlOpener links;
    const NUX::CORE::Installed<engine::UrlOpener> linksInstalled(links);
    engine::LoggedNotifications notifications;
    const NUX::CORE::Installed<engine::NotificationProvider> notificationsInstalled(notifications);
    // The player's own data folder and preferences file, as in a window.
    engine::FilePreferences preferences = engine::FilePreferences::InDataFolder();
    if (hook) {
        Hook(preferences, *hook);
    }
    if (hooks.preferencesOpened) {
        hooks.preferencesOpened(preferences);
    }
    engine::HeadlessOptions options;
    options.seed = line.seed.value_or(engine::FreshRandomSeed());
    // The deals follow the seed as in a window (a fresh one without --seed).
    options.fixedMilliseconds = engine::SeededStartupMilliseconds(options.seed);
    options.startTicks = engine::RealClock().LocalNowTicks();
    options.preferences = &preferences;
    options.dataFolder = engine::DataFolder();
    options.drawEachFrame = false;  // a frame is drawn for a shot only
    std::unique_ptr<engine::HeadlessRuntime> runtime;
    try {
        runtime = std::make_unique<engine::HeadlessRuntime>(options);
    } catch (const std::exception& e) {
        err << "tarvio: cannot start the headless renderer: " << e.what() << std::endl;
        return kExitCannotStart;
    }

    Session session(err, hooks);
    session.Begin(runtime->app());
    std::function<void(const engine::ScriptCommand&)> onLine;
    if (hook) {
        runtime->app().CreatePersistent<HookFrames>("TestHookFrames").hook = &*hook;
        onLine = [&hook](const engine::ScriptCommand& command) { hook->LineStarted(command.line); };
    }
    runtime->harness().Advance(1);  // the start-up scene's first frame
    session.FrameDone(runtime->app());
    const engine::ScriptOutcome outcome = engine::RunScript(*runtime, script.value(), onLine);
    if (outcome.failed()) {
        err << "tarvio: " << outcome.error << std::endl;
    }
    if (session.failed()) {
        return kExitCannotStart;
    }
    // Saved while the game still runs on the store, which then holds it all.
    const bool saved = NUX::CORE::IOManager::Instance().SaveAll();
    runtime.reset();
    if (!saved) {
        err << "tarvio: cannot save the game's data: " << preferences.LastError() << std::endl;
        return kExitCannotStart;
    }
    return outcome.failed() ? kExitUsage : EndStatus();
}

}  // namespace

int RunTarvio(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
              const ProgramHooks& hooks) {
    const engine::Result<CommandLine> parsed = ParseCommandLine(args);
    if (!parsed) {
        err << "tarvio: " << parsed.error() << "\n" << UsageLine() << std::endl;
        return kExitUsage;
    }
    const CommandLine& line = parsed.value();
    if (line.help) {
        out << HelpText();
        return 0;
    }
    if (line.version) {
        out << VersionText() << "\n";
        return 0;
    }
    if (!line.dataDir.empty()) {
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::absolute(line.dataDir, ec);
        ::setenv("TARVIO_DATA_DIR", (ec ? line.dataDir : folder).c_str(), 1);
    }
    const std::filesystem::path dataFolder = engine::DataFolderLocation();
    // One game at a time on a folder: the one that quit last would write its
    // older state over everything the other saved. Taken before anything in
    // the folder is looked at or written.
    const engine::FolderLock lock(dataFolder, kLockFile);
    if (lock.outcome() == engine::FolderLock::Outcome::Busy) {
        err << "tarvio: " << kAlreadyRunning << " (its data folder is " << dataFolder.string()
            << ")" << std::endl;
        if (line.script.empty() && HasDisplay()) {
            engine::ShowMessageBox("Tarvio", kAlreadyRunning);
        }
        return kExitCannotStart;
    }
    const DataFolderVerdict verdict = CheckDataFolder(dataFolder);
    if (const std::string& problem = verdict.folderProblem; !problem.empty()) {
        if (!line.dataDir.empty()) {
            err << "tarvio: bad value for --data-dir: " << engine::Quoted(line.dataDir.string())
                << " (" << problem << ")\n"
                << UsageLine() << std::endl;
            return kExitUsage;
        }
        err << "tarvio: cannot keep the game's data in " << dataFolder.string() << ": " << problem
            << " (choose another folder with --data-dir DIR)" << std::endl;
        return kExitCannotStart;
    }
    if (!verdict.fileProblem.empty()) {
        err << "tarvio: cannot keep the game's data: " << verdict.fileProblem
            << "; move it out of the way and start the game again" << std::endl;
        return kExitCannotStart;
    }
    RemoveStaleWrites(dataFolder);
    // From here on Ctrl-C and SIGTERM end the game in order, saving first.
    const engine::QuitSignals signals;
    return line.script.empty() ? PlayInWindow(line, err, hooks) : PlayScript(line, err, hooks);
}

}  // namespace NUX::TARVIO
