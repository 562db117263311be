#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// Decodes PNG bytes whole with SDL_image, as the renderer would, and answers
// the picture's size; nothing when they do not decode. Needs no SDL video.
// Callers check the header's size first: this allocates all the pixels.
std::optional<ImageSize> DecodePngSize(std::span<const std::uint8_t> png);

}  // namespace engine
