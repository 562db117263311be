#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Card.h"
#include "tools/forge/Backgrounds.h"
#include "tools/forge/CardBacks.h"
#include "tools/forge/CardFaces.h"
#include "tools/forge/Labels.h"

namespace forge {
namespace {

// Unpremultiplied colour of one pixel of an ARGB32 surface.
struct Pixel {
    double r, g, b, a;
};

Pixel At(cairo_surface_t* s, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const std::uint32_t v = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
    const double a = ((v >> 24) & 0xFF) / 255.0;
    if (a == 0) {
        return {0, 0, 0, 0};
    }
    return {((v >> 16) & 0xFF) / 255.0 / a, ((v >> 8) & 0xFF) / 255.0 / a, (v & 0xFF) / 255.0 / a,
            a};
}

bool Near(Pixel p, Rgb c) {
    return p.a > 0.99 && std::abs(p.r - c.r) < 0.12 && std::abs(p.g - c.g) < 0.12 &&
           std::abs(p.b - c.b) < 0.12;
}

// Pixels of the given colour inside a box, grouped into 4-connected blobs.
int CountBlobs(cairo_surface_t* s, int x0, int y0, int x1, int y1, Rgb c) {
    const int w = x1 - x0, h = y1 - y0;
    std::vector<int> seen(static_cast<size_t>(w * h), 0);
    int blobs = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (seen[y * w + x] || !Near(At(s, x0 + x, y0 + y), c)) {
                continue;
            }
            ++blobs;
            std::vector<std::pair<int, int>> stack = {{x, y}};
            seen[y * w + x] = 1;
            while (!stack.empty()) {
                auto [px, py] = stack.back();
                stack.pop_back();
                const int nx[4] = {px + 1, px - 1, px, px};
                const int ny[4] = {py, py, py + 1, py - 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h ||
                        seen[ny[k] * w + nx[k]] || !Near(At(s, x0 + nx[k], y0 + ny[k]), c)) {
                        continue;
                    }
                    seen[ny[k] * w + nx[k]] = 1;
                    stack.push_back({nx[k], ny[k]});
                }
            }
        }
    }
    return blobs;
}

// Pips printed on a face, counted in the field between the corner indexes.
int CountPips(int index) {
    Surface s = Render(ClassicFace(index));
    return CountBlobs(s.get(), 36, 0, kCardWidth - 36, kCardHeight, SuitColor(SuitOf(index)));
}

TEST(CardFacesTest, IndexFollowsTheCardModel) {
    for (int i = 0; i < kCardCount; ++i) {
        const NUX::CORE::Card card(i);
        EXPECT_EQ(RankOf(i), card.RankIndex()) << i;
        EXPECT_EQ(static_cast<int>(SuitOf(i)), card.SuitIndex()) << i;
        EXPECT_STREQ(RankText(RankOf(i)), NUX::CORE::RankName(card.GetRank())) << i;
    }
}

TEST(CardFacesTest, FileNamesCarryTheIndex) {
    const struct {
        int index;
        const char* classic;
        const char* big;
    } cases[] = {
        {0, "classic_00", "big_00"}, {7, "classic_07", "big_07"}, {51, "classic_51", "big_51"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ClassicName(c.index), c.classic);
        EXPECT_EQ(BigName(c.index), c.big);
    }
}

// The drawn picture is the card of its index: right number of pips, right colour.
TEST(CardFacesTest, NumberCardsShowTheirPipsInTheSuitColour) {
    const struct {
        int index;
        const char* card;
        int pips;
    } cases[] = {
        {0, "three of spades", 3},    {3, "three of hearts", 3}, {6, "four of diamonds", 4},
        {9, "five of clubs", 5},      {15, "six of hearts", 6},  {16, "seven of spades", 7},
        {22, "eight of diamonds", 8}, {25, "nine of clubs", 9},  {31, "ten of hearts", 10},
        {28, "ten of spades", 10},    {48, "two of spades", 2},  {51, "two of hearts", 2},
        {44, "ace of spades", 1},     {47, "ace of hearts", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountPips(c.index), c.pips) << c.card;
    }
}

TEST(CardFacesTest, RedSuitsHaveNoBlackInkAndBlackSuitsNoRed) {
    const int cases[] = {0, 3, 33, 34, 38, 41, 47, 50};  // numbers, courts, aces, twos
    for (int index : cases) {
        Surface s = Render(BigFace(index));
        const bool red = SuitColor(SuitOf(index)).r > 0.5;
        const Rgb other = red ? palette::kInk : palette::kRed;
        EXPECT_EQ(CountBlobs(s.get(), 0, 0, kCardWidth, kCardHeight, other), 0) << index;
        EXPECT_GT(CountBlobs(s.get(), 0, 0, kCardWidth, kCardHeight, SuitColor(SuitOf(index))), 0)
            << index;
    }
}

TEST(PictureSizeTest, FamiliesShareOneSize) {
    const struct {
        const char* family;
        Picture picture;
        int width, height;
    } cases[] = {
        {"classic face", ClassicFace(40), kCardWidth, kCardHeight},
        {"big face", BigFace(12), kCardWidth, kCardHeight},
        {"card back", CardBack(3), kCardWidth, kCardHeight},
        {"table", Background(2), 1280, 720},
        {"label", Label(26), kLabelWidth, kLabelHeight},
    };
    for (const auto& c : cases) {
        Surface s = Render(c.picture);
        EXPECT_EQ(cairo_image_surface_get_width(s.get()), c.width) << c.family;
        EXPECT_EQ(cairo_image_surface_get_height(s.get()), c.height) << c.family;
    }
}

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::string*>(closure);
    out->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string PngBytes(const Picture& p) {
    Surface s = Render(p);
    std::string bytes;
    cairo_surface_write_to_png_stream(s.get(), Append, &bytes);
    return bytes;
}

TEST(DeterminismTest, SamePictureSameBytes) {
    const struct {
        const char* what;
        Picture picture;
    } cases[] = {
        {"king of hearts", ClassicFace(43)},
        {"felt with grain", Background(0)},
        {"label", Label(8)},
    };
    for (const auto& c : cases) {
        const std::string first = PngBytes(c.picture);
        EXPECT_FALSE(first.empty()) << c.what;
        EXPECT_EQ(first, PngBytes(c.picture)) << c.what;
    }
}

}  // namespace
}  // namespace forge
