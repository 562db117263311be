/*
 * Checks a PNG's compressed data against its header before letting SDL_image decode it. The header
 * gives the exact number of bytes the data must inflate to; a trial inflate into scratch memory
 * compares the real count with it, and only then is the picture decoded and copied out as RGBA. A
 * refusal at one step ends the whole path with an empty result.
 */
#include "engine/media/ImageProbe.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <array>

#include "engine/media/SdlHandles.h"

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Reads four bytes without a bounds check, so callers must ensure that at + 3 is inside the span.
// Widening to 32 bits first keeps a top byte of 0x80 or more from shifting into an int's sign bit.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

// Samples a pixel for a colour type, or 0 for a type PNG does not have,
// given the bit depths the type allows.
int Channels(std::uint8_t colourType, std::uint8_t depth) {
    const bool eightOrSixteen = depth == 8 || depth == 16;
    switch (colourType) {
        case 0:  // grey: 1, 2, 4, 8, 16 bits
            return depth == 1 || depth == 2 || depth == 4 || eightOrSixteen ? 1 : 0;
        case 3:  // palette: 1, 2, 4, 8 bits
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 ? 1 : 0;
        case 2:  // RGB
            return eightOrSixteen ? 3 : 0;
        case 4:  // grey and alpha
            return eightOrSixteen ? 2 : 0;
        case 6:  // RGBA
            return eightOrSixteen ? 4 : 0;
        default:
            return 0;
    }
}

// Bytes of one filtered row of `width` pixels: the filter byte, then the samples.
std::uint64_t RowBytes(std::uint64_t width, int channels, int depth) {
    // Samples are packed and the row is rounded up to whole bytes: 10 one-bit pixels take 1 + (10
    // + 7) / 8 = 3 bytes.
    return 1 + (width * static_cast<std::uint64_t>(channels * depth) + 7) / 8;
}

}  // namespace

std::optional<std::uint64_t> DeclaredImageDataBytes(std::span<const std::uint8_t> png) {
    // 33 bytes cover the signature (8) and the whole header chunk: length 4, type 4, data 13, CRC
    // 4. The fixed offsets below rely on this check.
    if (png.size() < 33 || !std::equal(kSignature.begin(), kSignature.end(), png.begin()) ||
        BigEndian(png, 8) != 13 || BigEndian(png, 12) != 0x49484452u) {  // "IHDR"
        return std::nullopt;
    }
    const std::uint64_t width = BigEndian(png, 16);
    const std::uint64_t height = BigEndian(png, 20);
    const std::uint8_t depth = png[24];
    const int channels = Channels(png[25], depth);
    const std::uint8_t interlace = png[28];
    if (width == 0 || height == 0 || channels == 0 || interlace > 1) {
        return std::nullopt;
    }
    if (interlace == 0) {
        return height * RowBytes(width, channels, depth);
    }
    // Adam7: seven passes, each a smaller picture of its own rows.
    constexpr int kStartX[7] = {0, 4, 0, 2, 0, 1, 0};
    constexpr int kStartY[7] = {0, 0, 4, 0, 2, 0, 1};
    constexpr int kStepX[7] = {8, 8, 4, 4, 2, 2, 1};
    constexpr int kStepY[7] = {8, 8, 8, 4, 4, 2, 2};
    std::uint64_t total = 0;
    for (int pass = 0; pass < 7; ++pass) {
        // The comparison guards an unsigned subtraction that would wrap on narrow pictures. The
        // division rounds up: with start 4 and step 8, a width of 5 has one column and a width of
        // 4 has none.
        const std::uint64_t w = width > static_cast<std::uint64_t>(kStartX[pass])
                                    ? (width - kStartX[pass] + kStepX[pass] - 1) / kStepX[pass]
                                    : 0;
        const std::uint64_t h = height > static_cast<std::uint64_t>(kStartY[pass])
                                    ? (height - kStartY[pass] + kStepY[pass] - 1) / kStepY[pass]
                                    : 0;
        // An empty pass adds nothing, not even filter bytes. An 8x8 grey picture at 8 bits totals
        // 79 bytes here, 64 samples and 15 filter bytes, against 72 without interlacing.
        if (w != 0 && h != 0) {
            total += h * RowBytes(w, channels, depth);
        }
    }
    return total;
}

bool InflatesWithinItsSize(std::span<const std::uint8_t> png) {
    const std::optional<std::uint64_t> declared = DeclaredImageDataBytes(png);
    if (!declared) {
        return false;
    }
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return false;
    }
    // Releases zlib's state on every return below, so it is declared only once inflateInit has
    // succeeded.
    struct End {
        z_stream* s;
        ~End() { inflateEnd(s); }
    } end{&stream};
    std::array<std::uint8_t, 1 << 16> scratch;
    std::uint64_t inflated = 0;
    bool ended = false;
    // Chunks after the signature: length, type, data, CRC.
    for (std::size_t at = 8; !ended && at + 12 <= png.size();) {
        const std::uint64_t length = BigEndian(png, at);
        // The loop condition guarantees 12 bytes here, so the subtraction cannot wrap, and a
        // length that passes keeps the chunk inside the span.
        if (length > png.size() - at - 12) {
            return false;  // a chunk that runs past the end: not a whole picture
        }
        const bool isData = BigEndian(png, at + 4) == 0x49444154u;  // "IDAT"
        // All data chunks feed one zlib stream, whose state carries over from chunk to chunk;
        // other chunks are skipped.
        if (isData) {
            stream.next_in = const_cast<Bytef*>(png.data() + at + 8);
            stream.avail_in = static_cast<uInt>(length);
            while (stream.avail_in > 0 && !ended) {
                stream.next_out = scratch.data();
                stream.avail_out = static_cast<uInt>(scratch.size());
                const int status = inflate(&stream, Z_NO_FLUSH);
                if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
                    return false;
                }
                inflated += scratch.size() - stream.avail_out;
                // Checked after each buffer, so a runaway stream is dropped at most 64 KiB past
                // its declared size.
                if (inflated > *declared) {
                    return false;
                }
                ended = status == Z_STREAM_END;
                if (status == Z_BUF_ERROR && stream.avail_out != 0) {
                    break;  // wants the next chunk's data
                }
            }
        }
        at += 12 + length;
    }
    // The counts must be equal, so data that stops short is refused as well.
    return inflated == *declared;
}

std::optional<DecodedImage> DecodePng(std::span<const std::uint8_t> png) {
    if (!InflatesWithinItsSize(png)) {
        return std::nullopt;
    }
    SDL_RWops* rw = ReadOnlyMemory(png);
    if (!rw) {
        return std::nullopt;
    }
    // The 1 makes SDL_image close the stream, whether or not decoding succeeds.
    SurfacePtr decoded(IMG_LoadTyped_RW(rw, 1, "PNG"));
    if (!decoded) {
        return std::nullopt;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return std::nullopt;
    }
    DecodedImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one by one because a surface's pitch may exceed width * 4, while the
        // result has no padding.
        std::copy_n(pixels + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4,
                    image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    return image;
}

// Decodes everything rather than reading the header, so a size is given only for a picture that
// really decodes.
std::optional<ImageSize> DecodePngSize(std::span<const std::uint8_t> png) {
    const std::optional<DecodedImage> image = DecodePng(png);
    if (!image) {
        return std::nullopt;
    }
    return ImageSize{image->width, image->height};
}

// SDL_image would otherwise set up PNG support lazily, inside the first decode and on whichever
// thread ran it.
void PrepareImageDecoding() {
    IMG_Init(IMG_INIT_PNG);
}

}  // namespace engine
