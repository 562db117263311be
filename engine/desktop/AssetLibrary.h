#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Backend.h"
#include "engine/services/BundleRegistry.h"

namespace engine {

class App;

// Turns asset names into live resources: a sprite name into a texture of the
// renderer, a font name into a font, a sound name into an audio clip. Each
// name is decoded once and kept; the library owns the textures it made and
// destroys them when it is cleared or destroyed. Names the bundles do not
// hold (yet) answer 0 and are asked again next time, since a bundle may be
// loaded later; bytes that do not decode answer 0 for good, with one line
// in the log. A null renderer or audio makes every such lookup 0.
class AssetLibrary {
  public:
    AssetLibrary(const BundleRegistry& bundles, Renderer* renderer, Audio* audio);
    ~AssetLibrary();
    AssetLibrary(const AssetLibrary&) = delete;
    AssetLibrary& operator=(const AssetLibrary&) = delete;

    // The texture of a Sprite asset; 0 when unknown or not a picture.
    TextureId Sprite(const std::string& name);
    // The font of a Font asset; 0 (the renderer's default font) when unknown.
    FontId Font(const std::string& name);
    // The clip of a Sound asset; 0 (silence) when unknown or not a sound.
    ClipId Sound(const std::string& name);

    // Makes this library the app's sprite and font lookup. The lookups answer
    // 0 once the library is gone, so an app that outlives it never calls into it.
    void InstallResolvers(App& app);

    // Destroys every texture made so far and forgets every name (after the
    // bundles changed). Images still showing such a texture draw plain
    // rectangles until they are given their sprite again. Fonts and clips
    // have no destroy call: they stay with the renderer and the audio.
    void Clear();

    // Textures currently owned.
    std::size_t TextureCount() const;

  private:
    // One name's outcome: the id (0 when its bytes did not decode).
    template <class Id>
    using Cache = std::map<std::string, Id, std::less<>>;

    void DestroyTextures();

    const BundleRegistry& bundles_;
    Renderer* renderer_;
    Audio* audio_;
    Cache<TextureId> textures_;
    Cache<FontId> fonts_;
    Cache<ClipId> clips_;
    // Read by installed resolvers: null once the library is gone.
    std::shared_ptr<AssetLibrary*> self_;
};

}  // namespace engine
