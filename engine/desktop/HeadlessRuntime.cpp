#include "engine/desktop/HeadlessRuntime.h"

#include <SDL.h>

#include <stdlib.h>

#include <string>
#include <system_error>
#include <utility>

#include "engine/desktop/BundleLoading.h"
#include "engine/services/AtomicFile.h"

namespace engine {

namespace {

// A new folder of its own under the system's temporary folder; empty when
// none could be made (DataFolder() then falls back to the usual places).
std::filesystem::path FreshTemporaryFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tarvio-headless-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

}  // namespace

HeadlessRuntime::TemporaryFolder::~TemporaryFolder() {
    if (!path.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
}

HeadlessRuntime::HeadlessRuntime(HeadlessOptions options) {
    if (options.dataFolder.empty()) {
        ownDataFolder_.path = FreshTemporaryFolder();
    }
    dataFolder_.path = options.dataFolder.empty() ? ownDataFolder_.path : options.dataFolder;
    if (!dataFolder_.path.empty()) {
        dataFolderInstalled_.emplace(dataFolder_);
    }
    appDataFolder_.path = options.appDataFolder;
    if (!appDataFolder_.path.empty()) {
        appDataFolderInstalled_.emplace(appDataFolder_);
    }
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
    h.fixedMilliseconds = options.fixedMilliseconds;
    h.renderer = renderer_.get();
    h.drawEachFrame = options.drawEachFrame;
    h.waitForBackgroundWork = options.waitForBackgroundWork;
    h.preferences = options.preferences;
    harness_ = std::make_unique<Harness>(h);
    harness_->window().size = {static_cast<float>(options.width),
                               static_cast<float>(options.height)};
    services_ = std::make_unique<RuntimeServices>(app(), renderer_.get(), &harness_->audio(),
                                                  std::move(options.ads));
}

HeadlessRuntime::~HeadlessRuntime() {
    // The app goes while the services its components use are there; the
    // textures go before the renderer.
    harness_.reset();
    services_.reset();
    renderer_.reset();
}

Result<const AssetBundle*> HeadlessRuntime::AddBundle(std::vector<std::uint8_t> bytes) {
    return engine::AddBundle(bundles(), app(), std::move(bytes));
}

bool HeadlessRuntime::SaveFramePng(const std::string& path, std::string* error) {
    std::string ignored;
    std::string& why = error ? *error : ignored;
    if (!renderer_) {
        why = "nothing is drawn";
        return false;
    }
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(path, ec);
    if (status.type() != std::filesystem::file_type::not_found &&
        !std::filesystem::is_regular_file(status)) {
        why = ec ? ec.message() : "not a regular file";
        return false;
    }
    const std::vector<std::uint8_t> png = harness_->FramePng();
    if (png.empty()) {
        why = "the frame could not be encoded";
        return false;
    }
    std::string written;
    if (!WriteFileAtomically(
            path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
            &written)) {
        // "cannot create <the temporary>: <reason>": the reason is what tells.
        const std::size_t colon = written.rfind(": ");
        why = colon == std::string::npos ? written : written.substr(colon + 2);
        return false;
    }
    return true;
}

}  // namespace engine
