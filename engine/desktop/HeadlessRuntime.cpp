#include "engine/desktop/HeadlessRuntime.h"

#include <SDL.h>

#include <utility>

#include "engine/desktop/BundleLoading.h"
#include "engine/desktop/HttpPoller.h"
#include "engine/services/FilePreferences.h"

namespace engine {

HeadlessRuntime::HeadlessRuntime(HeadlessOptions options)
    : preferences_(options.preferencesFile.empty()
                       ? std::make_unique<MemoryPreferences>()
                       : std::make_unique<FilePreferences>(options.preferencesFile)) {
    if (options.draw) {
        // No display is ever opened, whatever the environment names.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        sdl_.emplace(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // later windows of the process choose again
        renderer_ = SdlRenderer::Software(options.width, options.height, options.renderer);
    }
    Harness::Options h;
    h.framesPerSecond = options.framesPerSecond;
    h.seed = options.seed;
    h.startTicks = options.startTicks;
    h.renderer = renderer_.get();
    harness_ = std::make_unique<Harness>(h);
    harness_->window().size = {static_cast<float>(options.width),
                               static_cast<float>(options.height)};
    assets_ = std::make_unique<AssetLibrary>(bundles_, renderer_.get(), &harness_->audio());
    assets_->InstallSpriteResolver(app());
    StartHttpPolling(app(), http_);
    ads_ = std::make_unique<DesktopAds>(app(), std::move(options.ads));
    SetAdsProvider(ads_.get());
}

HeadlessRuntime::~HeadlessRuntime() {
    // The app goes while the ads, assets and HTTP its components use are
    // there; the textures go before the renderer.
    harness_.reset();
    ads_.reset();
    assets_.reset();
    renderer_.reset();
}

Result<const AssetBundle*> HeadlessRuntime::AddBundle(std::vector<std::uint8_t> bytes) {
    return engine::AddBundle(bundles_, app(), std::move(bytes));
}

bool HeadlessRuntime::SaveFramePng(const std::string& path) {
    return renderer_ && renderer_->SaveFramePng(path);
}

}  // namespace engine
