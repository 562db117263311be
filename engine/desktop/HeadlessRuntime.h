#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/desktop/RuntimeServices.h"
#include "engine/media/SdlContext.h"
#include "engine/media/SdlRenderer.h"
#include "engine/runtime/Harness.h"
#include "engine/services/PlatformFolders.h"
#include "engine/services/Result.h"

namespace engine {

struct HeadlessOptions {
    // Size of the software frame in pixels; any shape (the view letterboxes).
    int width = 1280;
    int height = 720;
    // Off: no SDL at all, nothing is drawn and sprites resolve to 0 (fastest).
    bool draw = true;
    // With draw on, off: textures and text metrics are real but a frame is
    // drawn only when SaveFramePng asks for it (a script run, many times
    // faster; the frames run exactly as they would).
    bool drawEachFrame = true;
    double framesPerSecond = 60;
    // Background work is read one frame after it starts, waited for then
    // (AppConfig::waitForBackgroundWork); off: as in play (a benchmark).
    bool waitForBackgroundWork = true;
    std::uint64_t seed = 0x5EED;
    // A startup counter that stands still at this reading, as a seeded
    // window's does (the deals follow from it); none: it counts with the steps.
    std::optional<std::int64_t> fixedMilliseconds;
    // Local date and time of the first frame (ticks of 100 ns since year 1).
    std::int64_t startTicks = FixedStepClock::kDefaultStartTicks;
    RendererOptions renderer;
    DesktopAdsConfig ads;
    // The store to launch on (what an earlier runtime left, to test a
    // relaunch); null: a fresh in-memory one. It must outlive the runtime.
    NUX::CORE::PreferencesStore* preferences = nullptr;
    // The persistent data folder (device id, picture cache, reminders);
    // empty: a fresh temporary folder, removed with the runtime.
    std::filesystem::path dataFolder;
    // The installed game's folder, which holds StreamingAssets (a test of
    // the start-up scene names the build tree); empty: the usual one.
    std::filesystem::path appDataFolder;
};

// The desktop runtime without a display, for tests and tools: the same
// bundles, asset library, HTTP polling and ads as the game, on a Harness
// (fixed clock, seeded random, scripted input, recording audio) with a fresh
// in-memory preferences store and, when drawing, SDL's software renderer
// on the dummy video driver, so frames can be saved as PNG files. No
// notification provider is installed: nothing is shown on the desktop.
//
// Each runtime is a new launch of the game: it installs its preferences
// store (IOManager::Instance() starts over on it), its clock and random
// source (through its app), its ads, HTTP, bundles and assets, and takes all
// of them away again when it goes. One per test; nothing to clean by hand.
class HeadlessRuntime {
  public:
    // Throws std::runtime_error when drawing is asked for and SDL cannot start.
    explicit HeadlessRuntime(HeadlessOptions options = {});
    ~HeadlessRuntime();
    HeadlessRuntime(const HeadlessRuntime&) = delete;
    HeadlessRuntime& operator=(const HeadlessRuntime&) = delete;

    // Loads unscrambled bundle bytes and makes their scenes loadable.
    Result<const AssetBundle*> AddBundle(std::vector<std::uint8_t> bytes);
    // Writes the last frame to a PNG file (drawing it now when frames are
    // not drawn as they run); false when not drawing or on failure, with
    // the reason in error when given. The file is written beside the path
    // and renamed into place, so a failed write (a full disk) leaves no cut
    // picture; a path that names anything but a regular file (a folder, a
    // FIFO, a device, a link) is refused, never written to.
    bool SaveFramePng(const std::string& path, std::string* error = nullptr);

    Harness& harness() { return *harness_; }
    // What engine::DataFolder() answers while the runtime lives.
    const std::filesystem::path& dataFolder() const { return dataFolder_.path; }
    App& app() { return harness_->app(); }
    // Null when not drawing.
    SdlRenderer* renderer() { return renderer_.get(); }
    RecordingAudio& audio() { return harness_->audio(); }
    NUX::CORE::PreferencesStore& preferences() { return harness_->preferences(); }
    Http& http() { return services_->http; }
    BundleRegistry& bundles() { return services_->bundles; }
    AssetLibrary& assets() { return services_->assets; }
    DesktopAds& ads() { return services_->ads; }

  private:
    std::optional<SdlContext> sdl_;
    std::unique_ptr<SdlRenderer> renderer_;
    // A folder made for this runtime and removed with it (empty when the
    // options named one).
    struct TemporaryFolder {
        std::filesystem::path path;
        ~TemporaryFolder();
    };
    TemporaryFolder ownDataFolder_;
    DataFolderPath dataFolder_;
    std::optional<NUX::CORE::Installed<DataFolderPath>> dataFolderInstalled_;
    AppDataFolderPath appDataFolder_;
    std::optional<NUX::CORE::Installed<AppDataFolderPath>> appDataFolderInstalled_;
    std::unique_ptr<Harness> harness_;
    std::unique_ptr<RuntimeServices> services_;
};

}  // namespace engine
