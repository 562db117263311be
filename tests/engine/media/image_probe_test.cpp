#include "engine/media/ImageProbe.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <vector>

#include "tests/core/web/PngSample.h"
#include "tests/support/PngFile.h"

namespace engine {
namespace {

using Bytes = testing::PngBytes;

// A PNG of that header whose image data is `raw` compressed, cut into
// `pieces` IDAT chunks.
Bytes Png(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t colour,
          std::uint8_t interlace, const Bytes& raw, int pieces = 1) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes data(size);
    compress2(data.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9);
    data.resize(size);
    return testing::PngWithImageData(width, height, depth, colour, interlace, data, pieces);
}

struct Declared {
    const char* what;
    std::uint32_t width, height;
    std::uint8_t depth, colour, interlace;
    std::optional<std::uint64_t> bytes;
};

TEST(DeclaredImageData, FollowsTheHeader) {
    const Declared cases[] = {
        {"rgba", 4, 4, 8, 6, 0, 4 * (1 + 16)},
        {"rgb 16-bit", 3, 2, 16, 2, 0, 2 * (1 + 18)},
        {"grey 1-bit", 9, 3, 1, 0, 0, 3 * (1 + 2)},
        {"palette 4-bit", 5, 1, 4, 3, 0, 1 * (1 + 3)},
        {"grey-alpha", 2, 2, 8, 4, 0, 2 * (1 + 4)},
        // Adam7 on 8x8: passes of 1x1, 1x1, 2x1, 2x2, 4x2, 4x4, 8x4 pixels.
        {"interlaced", 8, 8, 8, 0, 1, 2 + 2 + 3 + 2 * 3 + 2 * 5 + 4 * 5 + 4 * 9},
        {"interlaced 1x1", 1, 1, 8, 6, 1, 5},
        {"bad depth", 4, 4, 4, 6, 0, std::nullopt},
        {"bad colour", 4, 4, 8, 5, 0, std::nullopt},
        {"bad interlace", 4, 4, 8, 6, 2, std::nullopt},
        {"empty", 0, 4, 8, 6, 0, std::nullopt},
    };
    for (const Declared& c : cases) {
        EXPECT_EQ(
            DeclaredImageDataBytes(Png(c.width, c.height, c.depth, c.colour, c.interlace, {})),
            c.bytes)
            << c.what;
    }
    EXPECT_EQ(DeclaredImageDataBytes(Bytes(40, 0)), std::nullopt);
}

// A picture of one pixel whose data inflates to megabytes is refused after
// a pixel's worth of inflating, and before SDL_image sees it.
TEST(PictureDecoding, DataThatInflatesPastItsSizeIsRefused) {
    const Bytes pixel = {0, 1, 2, 3, 4};  // filter byte and one RGBA pixel
    EXPECT_TRUE(InflatesWithinItsSize(Png(1, 1, 8, 6, 0, pixel)));
    EXPECT_TRUE(InflatesWithinItsSize(Png(1, 1, 8, 6, 0, pixel, 3))) << "split over chunks";
    EXPECT_FALSE(InflatesWithinItsSize(Png(1, 1, 8, 6, 0, Bytes(8u << 20, 0)))) << "a bomb";
    EXPECT_FALSE(InflatesWithinItsSize(Png(1, 1, 8, 6, 0, {0, 1, 2}))) << "too little data";
    Bytes bomb = Png(1, 1, 8, 6, 0, Bytes(8u << 20, 0));
    EXPECT_FALSE(DecodePng(bomb));
    Bytes cut = Png(4, 4, 8, 6, 0, Bytes(68, 7));
    cut.resize(cut.size() - 20);
    EXPECT_FALSE(InflatesWithinItsSize(cut)) << "a chunk that runs past the end";
}

TEST(PictureDecoding, GivesTheRgbaPixels) {
    const auto image = DecodePng(NUX::CORE::testing::PngPicture(3, 2, 0x80));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    ASSERT_EQ(image->rgba.size(), 3u * 2 * 4);
    for (std::size_t i = 0; i < image->rgba.size(); i += 4) {
        EXPECT_EQ(Bytes(image->rgba.begin() + i, image->rgba.begin() + i + 4),
                  (Bytes{0x80, 0x40, 0x20, 0xFF}));
    }
    EXPECT_FALSE(DecodePng(NUX::CORE::testing::PngSample(3, 2))) << "a header alone";
}

}  // namespace
}  // namespace engine
