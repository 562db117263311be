#include "engine/desktop/DesktopRuntime.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <thread>
#include <utility>

#include "engine/ads/NotificationPoller.h"
#include "engine/ads/NotifySend.h"
#include "engine/desktop/BundleLoading.h"
#include "engine/desktop/DisplayCheck.h"
#include "engine/log/Log.h"
#include "engine/media/SdlAudio.h"
#include "engine/services/Quit.h"

namespace engine {
namespace {

std::filesystem::path OrDefault(const std::filesystem::path& path,
                                std::filesystem::path (*fallback)()) {
    return path.empty() ? fallback() : path;
}

FilePreferences OpenPreferences(const std::filesystem::path& file) {
    return file.empty() ? FilePreferences::InDataFolder() : FilePreferences(file);
}

}  // namespace

std::uint64_t FreshRandomSeed() {
    std::random_device device;
    const auto now =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return (static_cast<std::uint64_t>(device()) << 32 ^ device()) ^ now;
}

DesktopRuntime::GameClock::GameClock(std::optional<std::uint64_t> seed) {
    if (seed) {
        dealMilliseconds_ = SeededStartupMilliseconds(*seed);
    }
}

std::int64_t DesktopRuntime::GameClock::MillisecondsSinceStartup() const {
    return dealMilliseconds_ ? *dealMilliseconds_ : RealClock::MillisecondsSinceStartup();
}

namespace {

// SDL's video on the display servers the environment names; none of them
// answering is no display.
SdlContext StartVideo() {
    const bool limited = ChooseVideoDrivers();
    try {
        return SdlContext(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    } catch (const std::runtime_error& e) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (limited) {
            throw NoDisplayError(std::string("no display answers (") + e.what() + ")");
        }
        throw;
    }
}

}  // namespace

DesktopRuntime::DisplayGuard::DisplayGuard() {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // later SDL starts of the process choose again
    RequireDisplay();
}

DesktopRuntime::DesktopRuntime(DesktopOptions options)
    : sdl_(StartVideo()),
      window_(options.window),
      renderer_(SdlRenderer::ForWindow(window_, options.renderer)),
      audio_(OpenAudio()),
      clock_(options.randomSeed),
      preferences_(OpenPreferences(options.preferencesFile)) {
    AppConfig config;
    config.window = &window_;
    config.renderer = renderer_.get();
    config.audio = audio_.get();
    config.clock = &clock_;
    config.randomSeed = options.randomSeed.value_or(FreshRandomSeed());
    app_ = std::make_unique<App>(config);
    services_ = std::make_unique<RuntimeServices>(*app_, renderer_.get(), audio_.get(),
                                                  std::move(options.ads));

    App* app = app_.get();
    notifications_ = std::make_unique<DesktopNotifications>(
        OrDefault(options.remindersFile, DesktopNotifications::DefaultFile),
        [app] { return app->LocalNowTicks(); },
        [name = options.appName, icon = options.appIcon](const LocalNotification& n) {
            return ShowWithNotifySend(n, name, icon);
        });
    notificationsInstalled_.emplace(*notifications_);
    StartNotificationPolling(*app_, *notifications_);
}

DesktopRuntime::~DesktopRuntime() {
    // Components may still call on ads, reminders, assets or HTTP while the
    // app tears them down, so the app goes first; the library's textures go
    // before the renderer.
    app_.reset();
    notificationsInstalled_.reset();
    notifications_.reset();
    services_.reset();
}

void DesktopRuntime::WaitForNextFrame(std::chrono::steady_clock::time_point began) {
    if (app_->quitRequested() || IsQuitRequested())
        return;
    if (const double idle = app_->IdleSeconds(); idle > 0) {
        window_.WaitForInput(idle);  // nothing moves: sleep until input or the next timer
        return;
    }
    // Something moves: one frame a display refresh, also when a frame had
    // nothing new to present (a present with vsync has waited already).
    const auto due = began + FrameInterval();
    if (std::chrono::steady_clock::now() < due)
        std::this_thread::sleep_until(due);
}

std::chrono::steady_clock::duration DesktopRuntime::FrameInterval() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_.Handle());
    int hz = 60;
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        hz = mode.refresh_rate;
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / hz));
}

Result<const AssetBundle*> DesktopRuntime::AddBundle(std::vector<std::uint8_t> bytes) {
    return engine::AddBundle(bundles(), *app_, std::move(bytes));
}

bool DesktopRuntime::Run(const std::function<void()>& afterFrame) {
    while (!app_->quitRequested() && !IsQuitRequested()) {
        const auto began = std::chrono::steady_clock::now();
        app_->RunFrame();
        if (afterFrame)
            afterFrame();
        WaitForNextFrame(began);
    }
    if (!saveOnExit_ || preferences_.Save())
        return true;
    // A store that refuses to save over an unusable file said so when it opened.
    if (!preferences_.SavingBlocked())
        Log::Error("preferences", preferences_.LastError());
    return false;
}

}  // namespace engine
