#pragma once

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine::testing {

// PNG files made chunk by chunk, for tests and benchmarks that need a
// picture of a given header around image data of their own (link zlib).
using PngBytes = std::vector<std::uint8_t>;

inline void PutBigEndian32(PngBytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

// Appends a chunk: its length, type, data and CRC.
inline void AppendPngChunk(PngBytes& png, const char* type, const PngBytes& data) {
    PutBigEndian32(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    PutBigEndian32(png, static_cast<std::uint32_t>(
                            crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

// A PNG of this header whose image data, zlib-compressed already, is cut
// into `pieces` IDAT chunks.
inline PngBytes PngWithImageData(std::uint32_t width, std::uint32_t height, std::uint8_t depth,
                                 std::uint8_t colour, std::uint8_t interlace,
                                 const PngBytes& compressed, int pieces = 1) {
    PngBytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PngBytes header;
    PutBigEndian32(header, width);
    PutBigEndian32(header, height);
    header.insert(header.end(), {depth, colour, 0, 0, interlace});
    AppendPngChunk(png, "IHDR", header);
    const std::size_t step = compressed.size() / static_cast<std::size_t>(pieces) + 1;
    for (std::size_t at = 0; at < compressed.size(); at += step) {
        const auto from = compressed.begin() + static_cast<std::ptrdiff_t>(at);
        const auto to = compressed.begin() +
                        static_cast<std::ptrdiff_t>(std::min(compressed.size(), at + step));
        AppendPngChunk(png, "IDAT", PngBytes(from, to));
    }
    AppendPngChunk(png, "IEND", {});
    return png;
}

}  // namespace engine::testing
