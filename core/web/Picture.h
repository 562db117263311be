#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace NUX::CORE {

// A promoted app's picture as the client keeps it: the PNG file itself plus
// its size, and its pixels when it was decoded to be shown.
// FromPng checks the file up to its header (signature, a well-formed first
// IHDR chunk) and the limits below; the host may decode it fully as well
// (WebService::SetPictureDecoder).
struct Picture {
    // A promotion picture is an icon or a small banner, some tens of KiB.
    static constexpr std::size_t kMaxBytes = 1u << 20;
    // Sides and area the renderer is asked to decode: 8 MiB of pixels at most.
    static constexpr std::uint32_t kMaxSide = 2048;
    static constexpr std::uint64_t kMaxPixels = 2048 * 1024;

    std::vector<std::uint8_t> png;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Its RGBA pixels, width * height * 4 bytes, when it was decoded to be
    // shown (WebService::DownloadImage); empty otherwise.
    std::vector<std::uint8_t> rgba;

    // The picture held by these bytes; nullptr when they are not a PNG or
    // are beyond the limits.
    static std::shared_ptr<const Picture> FromPng(std::span<const std::uint8_t> bytes);
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace NUX::CORE
