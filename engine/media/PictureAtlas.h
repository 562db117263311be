#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/media/AtlasPage.h"

namespace engine {

// The pages that pictures up to 512x512 are packed into; a new page is added
// when they are full. A destroyed picture's place on its page is not reused.
// The first page exists from the start, so plain rectangles always have a
// white patch to sample.
class PictureAtlas {
  public:
    // Where a picture went: its page and its part of it.
    struct Placed {
        SDL_Texture* texture = nullptr;
        SDL_FRect uv{0, 0, 1, 1};
    };

    PictureAtlas(SDL_Renderer* renderer, int pageSize);

    // Packs a picture (ARGB8888); nothing when it is too big for a page or no
    // page can be added: it needs a texture of its own.
    std::optional<Placed> Place(SDL_Surface* picture);
    // The page whose run of quads is queued (else the first), for a plain
    // rectangle to join; nullptr when there is no page at all.
    const AtlasPage* PageForPlainRect(const SDL_Texture* queued) const;
    int pageSize() const { return pageSize_; }

  private:
    bool AddPage();

    SDL_Renderer* renderer_;
    int pageSize_;
    std::vector<AtlasPage> pages_;
};

}  // namespace engine
