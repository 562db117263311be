#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/DesktopAds.h"
#include "engine/desktop/AssetLibrary.h"
#include "engine/media/SdlContext.h"
#include "engine/media/SdlRenderer.h"
#include "engine/runtime/Harness.h"
#include "engine/services/BundleRegistry.h"
#include "engine/services/Http.h"
#include "engine/services/MemoryPreferences.h"
#include "engine/services/Result.h"

namespace engine {

struct HeadlessOptions {
    // Size of the software frame in pixels; any shape (the view letterboxes).
    int width = 1280;
    int height = 720;
    // Off: no SDL at all, nothing is drawn and sprites resolve to 0 (fastest).
    bool draw = true;
    double framesPerSecond = 60;
    std::uint64_t seed = 0x5EED;
    // Local date and time of the first frame (ticks of 100 ns since year 1).
    std::int64_t startTicks = FixedStepClock::kDefaultStartTicks;
    RendererOptions renderer;
    DesktopAdsConfig ads;
    // Where the preferences live; empty = in memory only, nothing is written.
    std::filesystem::path preferencesFile;
};

// The desktop runtime without a display, for tests and tools: the same
// bundles, asset library, HTTP polling and ads as the game, on a Harness
// (fixed clock, seeded random, scripted input, recording audio) with an
// in-memory preferences store (or the file of the options) and, when
// drawing, SDL's software renderer
// on the dummy video driver, so frames can be saved as PNG files. No
// notification provider is installed: nothing is shown on the desktop.
class HeadlessRuntime {
  public:
    // Throws std::runtime_error when drawing is asked for and SDL cannot start.
    explicit HeadlessRuntime(HeadlessOptions options = {});
    ~HeadlessRuntime();
    HeadlessRuntime(const HeadlessRuntime&) = delete;
    HeadlessRuntime& operator=(const HeadlessRuntime&) = delete;

    // Loads unscrambled bundle bytes and makes their scenes loadable.
    Result<const AssetBundle*> AddBundle(std::vector<std::uint8_t> bytes);
    // Writes the last frame to a PNG file; false when not drawing or on failure.
    bool SaveFramePng(const std::string& path);

    Harness& harness() { return *harness_; }
    App& app() { return harness_->app(); }
    // Null when not drawing.
    SdlRenderer* renderer() { return renderer_.get(); }
    RecordingAudio& audio() { return harness_->audio(); }
    // In memory, or a FilePreferences when the options name a file.
    MemoryPreferences& preferences() { return *preferences_; }
    Http& http() { return http_; }
    BundleRegistry& bundles() { return bundles_; }
    AssetLibrary& assets() { return *assets_; }
    DesktopAds& ads() { return *ads_; }

  private:
    std::optional<SdlContext> sdl_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<MemoryPreferences> preferences_;
    Http http_;
    BundleRegistry bundles_;
    std::unique_ptr<Harness> harness_;
    std::unique_ptr<AssetLibrary> assets_;
    std::unique_ptr<DesktopAds> ads_;
};

}  // namespace engine
