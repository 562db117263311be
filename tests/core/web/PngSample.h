#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace NUX::CORE::testing {

// A PNG file head of the given size: signature, IHDR and IEND with their CRCs.
// Enough for everything that only reads the header; `salt` varies the bytes.
inline std::vector<std::uint8_t> PngSample(std::uint32_t width, std::uint32_t height,
                                           std::uint8_t salt = 0) {
    auto crc32 = [](const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (std::size_t i = from; i < to; ++i) {
            crc ^= bytes[i];
            for (int bit = 0; bit < 8; ++bit) {
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            }
        }
        return crc ^ 0xFFFFFFFFu;
    };
    auto put32 = [](std::vector<std::uint8_t>& out, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out.push_back(static_cast<std::uint8_t>(v >> shift));
        }
    };
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    put32(png, 13);
    const std::size_t ihdr = png.size();
    png.insert(png.end(), {'I', 'H', 'D', 'R'});
    put32(png, width);
    put32(png, height);
    png.insert(png.end(), {8, 6, 0, 0, salt});
    put32(png, crc32(png, ihdr, png.size()));
    put32(png, 0);
    const std::size_t iend = png.size();
    png.insert(png.end(), {'I', 'E', 'N', 'D'});
    put32(png, crc32(png, iend, png.size()));
    return png;
}

inline std::string PngText(std::uint32_t width, std::uint32_t height, std::uint8_t salt = 0) {
    auto bytes = PngSample(width, height, salt);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace NUX::CORE::testing
