/*
 * Builds PNG files in memory, so that tests need no picture files on disk. PngSample writes only
 * the header and end chunks, enough for code that checks sizes and checksums, while PngPicture
 * inserts pixel data between those two chunks so that the result can be decoded.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace NUX::CORE::testing {

// A PNG file head of the given size: signature, IHDR and IEND with their CRCs.
// Enough for everything that only reads the header; `salt` varies the bytes.
inline std::vector<std::uint8_t> PngSample(std::uint32_t width, std::uint32_t height,
                                           std::uint8_t salt = 0) {
    // The CRC-32 that PNG uses, bit by bit over the half-open range from..to.
    auto crc32 = [](const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (std::size_t i = from; i < to; ++i) {
            crc ^= bytes[i];
            for (int bit = 0; bit < 8; ++bit) {
                // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the
                // polynomial is applied only for a set bit.
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            }
        }
        return crc ^ 0xFFFFFFFFu;
    };
    // PNG numbers are big-endian: 13 becomes 00 00 00 0D.
    auto put32 = [](std::vector<std::uint8_t>& out, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out.push_back(static_cast<std::uint8_t>(v >> shift));
        }
    };
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length counts the data alone: 4 bytes of width, 4 of height and the 5 bytes that follow.
    put32(png, 13);
    // Taken after the length, because a chunk's CRC covers its type and data but not its length.
    const std::size_t ihdr = png.size();
    png.insert(png.end(), {'I', 'H', 'D', 'R'});
    put32(png, width);
    put32(png, height);
    // 8 bits per channel, colour type 6 (RGBA), then compression and filter methods 0. The salt
    // goes into the interlace byte before the CRC is computed, so the checksum still matches.
    png.insert(png.end(), {8, 6, 0, 0, salt});
    put32(png, crc32(png, ihdr, png.size()));
    put32(png, 0);
    const std::size_t iend = png.size();
    png.insert(png.end(), {'I', 'E', 'N', 'D'});
    put32(png, crc32(png, iend, png.size()));
    return png;
}

// A whole PNG that decodes: RGBA pixels of one colour, stored uncompressed.
inline std::vector<std::uint8_t> PngPicture(std::uint32_t width, std::uint32_t height,
                                            std::uint8_t shade = 0x80) {
    std::vector<std::uint8_t> raw;
    for (std::uint32_t y = 0; y < height; ++y) {
        // Each row starts with its filter type, so the raw size is height * (1 + 4 * width); 3 by
        // 4 pixels make 52 bytes.
        raw.push_back(0);  // no filter
        for (std::uint32_t x = 0; x < width; ++x) {
            raw.insert(raw.end(), {shade, 0x40, 0x20, 0xFF});
        }
    }
    // zlib: header, stored deflate blocks, Adler-32 of the raw bytes.
    std::vector<std::uint8_t> zlib = {0x78, 0x01};
    std::size_t at = 0;
    do {
        // A stored block has a 16-bit length, so 70000 raw bytes become blocks of 65535 and 4465,
        // with the final flag on the second.
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        zlib.push_back(at + n == raw.size() ? 1 : 0);
        // The length and its complement are little-endian here, unlike the numbers in the PNG
        // chunks and the Adler-32.
        zlib.insert(zlib.end(),
                    {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                     static_cast<std::uint8_t>(~n), static_cast<std::uint8_t>(~n >> 8)});
        zlib.insert(zlib.end(), raw.begin() + at, raw.begin() + at + n);
        at += n;
    } while (at < raw.size());
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    const std::uint32_t adler = (b << 16) | a;
    for (int shift = 24; shift >= 0; shift -= 8) {
        zlib.push_back(static_cast<std::uint8_t>(adler >> shift));
    }
    // The header sample's IHDR, then IDAT before its IEND.
    std::vector<std::uint8_t> png = PngSample(width, height);
    // IEND is always 12 bytes: length, type and CRC of 4 each, with no data.
    const std::vector<std::uint8_t> iend(png.end() - 12, png.end());
    png.resize(png.size() - 12);
    const std::size_t start = png.size();
    for (int shift = 24; shift >= 0; shift -= 8) {
        png.push_back(static_cast<std::uint8_t>(zlib.size() >> shift));
    }
    png.insert(png.end(), {'I', 'D', 'A', 'T'});
    png.insert(png.end(), zlib.begin(), zlib.end());
    std::uint32_t crc = 0xFFFFFFFFu;
    // Skips the 4 length bytes, which the CRC leaves out.
    for (std::size_t i = start + 4; i < png.size(); ++i) {
        crc ^= png[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    crc ^= 0xFFFFFFFFu;
    for (int shift = 24; shift >= 0; shift -= 8) {
        png.push_back(static_cast<std::uint8_t>(crc >> shift));
    }
    png.insert(png.end(), iend.begin(), iend.end());
    return png;
}

inline std::string PngText(std::uint32_t width, std::uint32_t height, std::uint8_t salt = 0) {
    auto bytes = PngSample(width, height, salt);
    // Built from the byte range, as the data contains zero bytes that would end a C string early.
    return std::string(bytes.begin(), bytes.end());
}

inline std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace NUX::CORE::testing
