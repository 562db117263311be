#include "engine/media/PictureAtlas.h"

namespace engine {

namespace {

// Pictures larger than this on either side get a texture of their own.
constexpr int kMaxAtlasPicture = 512;

}  // namespace

PictureAtlas::PictureAtlas(SDL_Renderer* renderer, int pageSize)
    : renderer_(renderer), pageSize_(pageSize) {
    AddPage();  // plain rectangles sample its white patch from the first frame on
}

bool PictureAtlas::AddPage() {
    std::optional<AtlasPage> page = MakeAtlasPage(renderer_, pageSize_, true);
    if (!page) {
        return false;
    }
    pages_.push_back(std::move(*page));
    return true;
}

std::optional<PictureAtlas::Placed> PictureAtlas::Place(SDL_Surface* picture) {
    if (picture->w > kMaxAtlasPicture || picture->h > kMaxAtlasPicture) {
        return std::nullopt;
    }
    std::optional<PageRect> placed;
    AtlasPage* page = nullptr;
    for (AtlasPage& p : pages_) {
        if ((placed = p.packer.Place(picture->w, picture->h))) {
            page = &p;
            break;
        }
    }
    if (!page) {
        if (!AddPage() || !(placed = pages_.back().packer.Place(picture->w, picture->h))) {
            return std::nullopt;
        }
        page = &pages_.back();
    }
    const SDL_Rect rect{placed->x, placed->y, placed->w, placed->h};
    if (SDL_UpdateTexture(page->texture.get(), &rect, picture->pixels, picture->pitch) != 0) {
        return std::nullopt;
    }
    // Half a texel in from each edge, so filtering never reaches the gap around the picture.
    const float size = static_cast<float>(pageSize_);
    return Placed{page->texture.get(),
                  {(placed->x + 0.5f) / size, (placed->y + 0.5f) / size, (placed->w - 1) / size,
                   (placed->h - 1) / size}};
}

const AtlasPage* PictureAtlas::PageForPlainRect(const SDL_Texture* queued) const {
    if (pages_.empty()) {
        return nullptr;
    }
    for (const AtlasPage& page : pages_) {
        if (page.texture.get() == queued) {
            return &page;
        }
    }
    return &pages_.front();
}

}  // namespace engine
