#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Installed.h"
#include "engine/ads/DesktopNotifications.h"
#include "engine/desktop/RuntimeServices.h"
#include "engine/media/SdlContext.h"
#include "engine/media/SdlRenderer.h"
#include "engine/media/SdlWindow.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Clock.h"
#include "engine/services/FilePreferences.h"
#include "engine/services/Result.h"

namespace engine {

struct DesktopOptions {
    WindowOptions window;      // title, size in points, hidden
    RendererOptions renderer;  // default font, caches, vsync
    // Where the preferences live; empty = "prefs.json" in the data folder.
    std::filesystem::path preferencesFile;
    // Where pending reminders live; empty = "reminders.json" in the data folder.
    std::filesystem::path remindersFile;
    // The game's random seed; none = a fresh one each run, so deals differ.
    // A fixed seed also fixes the clock the card library shuffles the deck
    // from (MillisecondsSinceStartup), so the same seed deals the same
    // matches in a window, whenever the player starts each one.
    std::optional<std::uint64_t> randomSeed;
    DesktopAdsConfig ads;
    // Shown by the desktop's notification service with every reminder.
    std::string appName = "Tarvio";
    std::filesystem::path appIcon;
};

// Everything a desktop game runs on, made and torn down in the right order:
// SDL, the window and its renderer, audio (silent when there is no device),
// the real clock, the preferences file, HTTP polled once per frame, the
// loaded bundles and their live resources, the app, and the desktop ads and
// reminders. The app is torn down first, while every service its components
// may call on is still there.
//
// It is the game's composition root: each service is installed
// (NUX::CORE::Installed) for the runtime's life, so IOManager::Instance()
// works on the preferences file, engine::Ads() and engine::Notifications()
// are the desktop ones, and the app's clock and random source feed the card
// library. Nothing else needs wiring in main().
class DesktopRuntime {
  public:
    // Throws NoDisplayError when there is no screen (DisplayCheck.h), and
    // std::runtime_error when SDL, the window or its renderer cannot start.
    explicit DesktopRuntime(DesktopOptions options = {});
    ~DesktopRuntime();
    DesktopRuntime(const DesktopRuntime&) = delete;
    DesktopRuntime& operator=(const DesktopRuntime&) = delete;

    // Loads unscrambled bundle bytes and makes their scenes loadable.
    Result<const AssetBundle*> AddBundle(std::vector<std::uint8_t> bytes);
    // Runs frames until the window closes, App::Quit or RequestQuit, calling
    // afterFrame (when given) after each, then saves the preferences unless
    // SetSaveOnExit(false) was asked for. False when they had to be saved and
    // were not (the reason is in the log and preferences().LastError()).
    bool Run(const std::function<void()>& afterFrame = {});
    // False leaves the preferences file untouched when Run ends (a game that
    // could not start must not write the player's data).
    void SetSaveOnExit(bool save) { saveOnExit_ = save; }
    // Runs one frame.
    void RunFrame() { app_->RunFrame(); }

    App& app() { return *app_; }
    SdlWindow& window() { return window_; }
    SdlRenderer& renderer() { return *renderer_; }
    Audio& audio() { return *audio_; }
    FilePreferences& preferences() { return preferences_; }
    Http& http() { return services_->http; }
    BundleRegistry& bundles() { return services_->bundles; }
    AssetLibrary& assets() { return services_->assets; }
    DesktopAds& ads() { return services_->ads; }
    DesktopNotifications& notifications() { return *notifications_; }

  private:
    // Between frames: a display refresh while anything moves, else asleep
    // until input arrives or the app's next timer is due (App::IdleSeconds).
    void WaitForNextFrame(std::chrono::steady_clock::time_point began);
    std::chrono::steady_clock::duration FrameInterval() const;

    // The machine's clock, except for the deal clock of a seeded game.
    class GameClock : public RealClock {
      public:
        explicit GameClock(std::optional<std::uint64_t> seed);
        std::int64_t MillisecondsSinceStartup() const override;

      private:
        std::optional<std::int64_t> dealMilliseconds_;
    };

    // Declaration order is construction order; see the destructor for the rest.
    SdlContext sdl_;
    struct DisplayGuard {
        DisplayGuard();
    } display_;
    SdlWindow window_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<Audio> audio_;
    GameClock clock_;
    FilePreferences preferences_;
    NUX::CORE::Installed<NUX::CORE::PreferencesStore> preferencesInstalled_{preferences_};
    std::unique_ptr<App> app_;
    std::unique_ptr<RuntimeServices> services_;
    std::unique_ptr<DesktopNotifications> notifications_;
    std::optional<NUX::CORE::Installed<NotificationProvider>> notificationsInstalled_;
    bool saveOnExit_ = true;
};

// A seed that differs from run to run.
std::uint64_t FreshRandomSeed();

}  // namespace engine
