#pragma once

#include <SDL.h>

#include <optional>

#include "engine/media/SdlHandles.h"
#include "engine/media/ShelfPacker.h"

namespace engine {

// Transparent pixels between pictures of a page, so filtering never mixes two.
inline constexpr int kPageGap = 2;

// One square texture that many pictures (or rendered texts) share, packed
// side by side, so runs of them go to SDL as one geometry call. A picture
// page also holds a small white patch that plain rectangles sample, so they
// join the page's run.
struct AtlasPage {
    TexturePtr texture;
    ShelfPacker packer;
    SDL_FRect white{0, 0, 0, 0};  // the white patch's centre (uv), when it has one
};

// A transparent page of size x size pixels, with a white patch if asked;
// nothing when the size is below 64 or SDL cannot make the texture.
std::optional<AtlasPage> MakeAtlasPage(SDL_Renderer* renderer, int size, bool whitePatch);
// Makes a page transparent again (new textures hold whatever memory held).
void ClearAtlasPage(SDL_Texture* texture, int size);

}  // namespace engine
