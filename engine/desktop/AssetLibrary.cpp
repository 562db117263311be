/*
 * Looks up assets by name through one shared routine, which tries a cache, then the bundles, then
 * decodes with the renderer or audio. Each kind has its own cache, in which 0 marks bytes that
 * failed to decode. The app reaches the library through resolvers that share a small cell holding
 * its address.
 */
#include "engine/desktop/AssetLibrary.h"

#include "engine/log/Log.h"
#include "engine/runtime/App.h"

namespace engine {
namespace {

// Finds the cached id of a name, or decodes it once through `make`.
template <class Cache, class Make>
auto Remember(Cache& cache, const BundleRegistry& bundles, const std::string& name, AssetKind kind,
              const char* what, Make make) -> typename Cache::mapped_type {
    // A cached 0 is returned too, so a broken asset is decoded and logged only once.
    if (auto it = cache.find(name); it != cache.end())
        return it->second;
    const AssetEntry* entry = bundles.Find(name, kind);
    if (!entry)
        return 0;  // not loaded (yet): ask again next time
    const auto id = make(entry->bytes);
    if (id == 0)
        Log::Warning("assets", what, " \"", name, "\" does not decode");
    cache.emplace(name, id);
    return id;
}

}  // namespace

// The bundles, renderer and audio are borrowed and must outlive the library; the destructor still
// calls the renderer.
AssetLibrary::AssetLibrary(const BundleRegistry& bundles, Renderer* renderer, Audio* audio)
    : bundles_(bundles),
      renderer_(renderer),
      audio_(audio),
      self_(std::make_shared<AssetLibrary*>(this)) {}

AssetLibrary::~AssetLibrary() {
    *self_ = nullptr;
    DestroyTextures();
}

TextureId AssetLibrary::Sprite(const std::string& name) {
    if (!renderer_ || name.empty())
        return 0;
    return Remember(
        textures_, bundles_, name, AssetKind::Sprite, "sprite",
        [this](std::span<const std::uint8_t> b) { return renderer_->CreateTexture(b); });
}

FontId AssetLibrary::Font(const std::string& name) {
    if (!renderer_ || name.empty())
        return 0;
    return Remember(fonts_, bundles_, name, AssetKind::Font, "font",
                    [this](std::span<const std::uint8_t> b) { return renderer_->CreateFont(b); });
}

ClipId AssetLibrary::Sound(const std::string& name) {
    if (!audio_ || name.empty())
        return 0;
    return Remember(clips_, bundles_, name, AssetKind::Sound, "sound",
                    [this](std::span<const std::uint8_t> b) { return audio_->CreateClip(b); });
}

void AssetLibrary::InstallResolvers(App& app) {
    // The resolvers hold a weak pointer, so they do not keep the cell alive; each call locks it
    // and then checks the address inside.
    std::weak_ptr<AssetLibrary*> self = self_;
    app.SetSpriteResolver([self](const std::string& name) -> TextureId {
        const auto cell = self.lock();
        return cell && *cell ? (*cell)->Sprite(name) : 0;
    });
    app.SetFontResolver([self](const std::string& name) -> FontId {
        const auto cell = self.lock();
        return cell && *cell ? (*cell)->Font(name) : 0;
    });
}

void AssetLibrary::Clear() {
    // Must come before the maps are cleared, as they hold the only record of the ids to destroy.
    DestroyTextures();
    textures_.clear();
    fonts_.clear();
    clips_.clear();
}

std::size_t AssetLibrary::TextureCount() const {
    std::size_t n = 0;
    // Adds 1 for each real texture; names that failed to decode are in the map with id 0.
    for (const auto& [name, id] : textures_)
        n += id != 0;
    return n;
}

// Leaves the ids in the map, so a caller that goes on using the library must clear it afterwards,
// as Clear does.
void AssetLibrary::DestroyTextures() {
    if (!renderer_)
        return;
    for (const auto& [name, id] : textures_)
        if (id != 0)
            renderer_->DestroyTexture(id);
}

}  // namespace engine
