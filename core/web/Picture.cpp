/*
 * Turns a byte buffer into a shared read-only picture without looking past the PNG header; the
 * data behind it is copied along unread. The size test comes first because the later reads index
 * the span with no bounds check of their own.
 */
#include "core/web/Picture.h"

#include <array>

namespace NUX::CORE {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, chunk length and type, 13 bytes of header data, CRC.
constexpr std::size_t kHeaderEnd = 8 + 8 + 13 + 4;

std::uint32_t ReadBigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is mixed in without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace

std::shared_ptr<const Picture> Picture::FromPng(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderEnd || bytes.size() > kMaxBytes) {
        return nullptr;
    }
    for (std::size_t i = 0; i < kSignature.size(); ++i) {
        if (bytes[i] != kSignature[i]) {
            return nullptr;
        }
    }
    if (ReadBigEndian(bytes, 8) != 13 || bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' ||
        bytes[15] != 'R') {
        return nullptr;
    }
    // The CRC covers the chunk type and its 13 data bytes, offsets 12 to 28, so the stored value
    // starts at 29.
    if (Crc32(bytes.subspan(12, 4 + 13)) != ReadBigEndian(bytes, 29)) {
        return nullptr;
    }
    const std::uint32_t width = ReadBigEndian(bytes, 16);
    const std::uint32_t height = ReadBigEndian(bytes, 20);
    // The area is a limit of its own: 2048 by 2048 passes both side tests but exceeds kMaxPixels,
    // while 2048 by 1024 just fits. The product is taken in 64 bits.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide ||
        std::uint64_t{width} * height > kMaxPixels) {
        return nullptr;
    }
    auto picture = std::make_shared<Picture>();
    picture->png.assign(bytes.begin(), bytes.end());
    picture->width = width;
    picture->height = height;
    return picture;
}

}  // namespace NUX::CORE
