#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace NUX::CORE {

// A promoted app's picture as the client keeps it: the PNG file itself plus
// its size. The renderer turns the bytes into a texture when it is shown, so
// the library needs no image decoder; what it accepts is checked up to the
// header (signature and a well-formed first IHDR chunk).
struct Picture {
    std::vector<std::uint8_t> png;
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    // The picture held by these bytes; nullptr when they are not a PNG.
    static std::shared_ptr<const Picture> FromPng(std::span<const std::uint8_t> bytes);
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace NUX::CORE
