/*
 * Creates square atlas textures, cleared to transparent and paired with a packer that hands out
 * their space. A page can reserve a small white patch before anything else is placed.
 */
#include "engine/media/AtlasPage.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace engine {

void ClearAtlasPage(SDL_Texture* texture, int size) {
    constexpr int kRows = 64;
    // One zeroed strip is reused down the page: a size of 2048 needs 512 KiB instead of 16 MiB.
    const std::vector<std::uint32_t> clear(static_cast<std::size_t>(size) * kRows, 0);
    for (int y = 0; y < size; y += kRows) {
        // The last strip is cut to the rows left, so size 100 uploads 64 rows and then 36.
        const SDL_Rect strip{0, y, size, std::min(kRows, size - y)};
        SDL_UpdateTexture(texture, &strip, clear.data(), size * 4);
    }
}

std::optional<AtlasPage> MakeAtlasPage(SDL_Renderer* renderer, int size, bool whitePatch) {
    if (size < 64) {
        return std::nullopt;
    }
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, size, size));
    if (!texture) {
        return std::nullopt;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    ClearAtlasPage(texture.get(), size);
    AtlasPage page{std::move(texture), ShelfPacker(size, kPageGap), {}};
    if (whitePatch) {
        const auto patch = page.packer.Place(4, 4);
        std::uint32_t white[16];
        std::fill(std::begin(white), std::end(white), 0xFFFFFFFFu);
        const SDL_Rect rect{patch->x, patch->y, 4, 4};
        // The pitch is 16 because a row is four pixels of four bytes.
        SDL_UpdateTexture(page.texture.get(), &rect, white, 16);
        // The patch's centre: every filtered sample there is white.
        const float s = static_cast<float>(size);
        page.white = {(patch->x + 2) / s, (patch->y + 2) / s, 0, 0};
    }
    return page;
}

}  // namespace engine
