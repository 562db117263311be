#include "game/app/TarvioProgram.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <system_error>

#include "engine/desktop/DesktopRuntime.h"
#include "engine/desktop/DisplayCheck.h"
#include "engine/desktop/HeadlessRuntime.h"
#include "engine/desktop/ScriptRunner.h"
#include "engine/desktop/WindowState.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/FilePreferences.h"
#include "engine/services/PlatformFolders.h"
#include "game/app/CommandLine.h"

namespace NUX::TARVIO {
namespace {

// Also when the game could not keep the player's data.
constexpr int kExitCannotStart = 1;
constexpr int kExitUsage = 2;

// Why the game cannot keep its data in `folder`, or "" when it can: the
// folder is made when missing and must take a new file. Asked before play,
// so that nobody plays a session that cannot be saved.
std::string DataFolderProblem(const std::filesystem::path& folder) {
    std::error_code ec;
    if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec)) {
        return "it is not a folder";
    }
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        return ec.message();
    }
    const std::filesystem::path probe =
        folder / (".tarvio-write-test-" + std::to_string(::getpid()));
    std::string error;
    if (!engine::WriteFileAtomically(probe, "", &error)) {
        return error;
    }
    std::filesystem::remove(probe, ec);
    return {};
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

    Session session(err, hooks);
    session.Begin(runtime->app());
    const bool saved = runtime->Run([&] {
        session.FrameDone(runtime->app());
        if (session.failed()) {
            runtime->SetSaveOnExit(false);
        }
    });
    session.Finished(runtime->app());
    if (session.failed() || !saved) {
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
    return 0;
}

int PlayScript(const CommandLine& line, std::ostream& err, const ProgramHooks& hooks) {
    const engine::Result<engine::Script> script = engine::LoadScript(line.script);
    if (!script) {
        err << "tarvio: " << script.error() << std::endl;
        return kExitUsage;
    }
    // The player's own data folder and preferences file, as in a window.
    engine::FilePreferences preferences = engine::FilePreferences::InDataFolder();
    engine::HeadlessOptions options;
    options.seed = line.seed.value_or(engine::FreshRandomSeed());
    options.startTicks = engine::RealClock().LocalNowTicks();
    options.preferences = &preferences;
    options.dataFolder = engine::DataFolder();
    std::unique_ptr<engine::HeadlessRuntime> runtime;
    try {
        runtime = std::make_unique<engine::HeadlessRuntime>(options);
    } catch (const std::exception& e) {
        err << "tarvio: cannot start the headless renderer: " << e.what() << std::endl;
        return kExitCannotStart;
    }

    Session session(err, hooks);
    session.Begin(runtime->app());
    runtime->harness().Advance(1);  // the start-up scene's first frame
    session.FrameDone(runtime->app());
    const engine::ScriptOutcome outcome = engine::RunScript(*runtime, script.value());
    if (outcome.failed()) {
        err << "tarvio: " << outcome.error << std::endl;
    }
    if (session.failed()) {
        return kExitCannotStart;
    }
    runtime.reset();  // the game tears down before its data is written
    if (!preferences.Save()) {
        err << "tarvio: cannot save the game's data: " << preferences.LastError() << std::endl;
        return kExitCannotStart;
    }
    return outcome.failed() ? kExitUsage : 0;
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
    if (const std::string problem = DataFolderProblem(dataFolder); !problem.empty()) {
        if (!line.dataDir.empty()) {
            err << "tarvio: bad value for --data-dir: \"" << line.dataDir.string() << "\" ("
                << problem << ")\n"
                << UsageLine() << std::endl;
            return kExitUsage;
        }
        err << "tarvio: cannot keep the game's data in " << dataFolder.string() << ": " << problem
            << " (choose another folder with --data-dir DIR)" << std::endl;
        return kExitCannotStart;
    }
    return line.script.empty() ? PlayInWindow(line, err, hooks) : PlayScript(line, err, hooks);
}

}  // namespace NUX::TARVIO
