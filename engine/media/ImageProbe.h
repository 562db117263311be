#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// A picture decoded whole: RGBA, four bytes a pixel, rows top down.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// How many bytes the compressed image data of a PNG inflates to, as its
// header declares them (size, bit depth, colour type, interlacing); nothing
// when the bytes do not start with a well-formed PNG header.
std::optional<std::uint64_t> DeclaredImageDataBytes(std::span<const std::uint8_t> png);

// True when the image data inflates to no more than its header declares:
// the data is inflated into a small scratch buffer and counting stops one
// byte past that, so a picture of a few pixels whose data would inflate to
// gigabytes costs what its few pixels cost.
bool InflatesWithinItsSize(std::span<const std::uint8_t> png);

// Decodes PNG bytes whole with SDL_image, as the renderer would, after
// InflatesWithinItsSize; nothing when they do not decode. Needs no SDL
// video and may run on any thread once PrepareImageDecoding() has run.
// Callers check the header's size first: this allocates all the pixels.
std::optional<DecodedImage> DecodePng(std::span<const std::uint8_t> png);
// The same, answering the size only.
std::optional<ImageSize> DecodePngSize(std::span<const std::uint8_t> png);

// Readies the image library for decoding on other threads; once, on the
// main thread, before the first DecodePng off it.
void PrepareImageDecoding();

}  // namespace engine
