#include "engine/media/ImageProbe.h"

#include <SDL_image.h>

#include "engine/media/SdlHandles.h"

namespace engine {

std::optional<ImageSize> DecodePngSize(std::span<const std::uint8_t> png) {
    SDL_RWops* rw = ReadOnlyMemory(png);
    if (!rw) {
        return std::nullopt;
    }
    SurfacePtr decoded(IMG_LoadTyped_RW(rw, 1, "PNG"));
    if (!decoded) {
        return std::nullopt;
    }
    return ImageSize{decoded->w, decoded->h};
}

}  // namespace engine
