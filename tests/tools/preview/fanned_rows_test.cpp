#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/SdlContext.h"
#include "engine/media/SdlRenderer.h"
#include "tests/tools/forge/PixelTools.h"
#include "tools/forge/Backgrounds.h"
#include "tools/forge/CardFaces.h"
#include "tools/preview/FannedRows.h"

namespace preview {
namespace {

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// The forge's own pictures, drawn on request: the same bytes the build writes.
std::vector<std::uint8_t> Forged(const std::string& name) {
    forge::Picture picture;
    const int number = std::atoi(name.c_str() + name.rfind('_') + 1);
    if (name.rfind("classic_", 0) == 0) {
        picture = forge::ClassicFace(number);
    } else if (name.rfind("big_", 0) == 0) {
        picture = forge::BigFace(number);
    } else if (name.rfind("fourcolour_", 0) == 0) {
        picture = forge::FourColourFace(number);
    } else if (name.rfind("background_", 0) == 0) {
        picture = forge::Background(number);
    } else {
        return {};
    }
    forge::Surface s = forge::Render(picture);
    std::vector<std::uint8_t> png;
    cairo_surface_write_to_png_stream(s.get(), Append, &png);
    return png;
}

class FannedRowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        sdl_.emplace(SDL_INIT_VIDEO);
        renderer_ = engine::SdlRenderer::Software(kFrameWidth, kFrameHeight);
        frame_ = BuildFannedRows(*renderer_, Forged);
        renderer_->Render(frame_.list);
    }
    void TearDown() override {
        renderer_.reset();
        sdl_.reset();
    }

    // Frame pixel of a world point.
    static int PixelX(float x) { return static_cast<int>(std::lround(kFrameWidth / 2.0 + x * 72)); }
    static int PixelY(float y) {
        return static_cast<int>(std::lround(kFrameHeight / 2.0 - y * 72));
    }

    // Runs of inked rows (pixels nearer the suit colour than the paper) in a
    // pixel box of the frame, from the top down.
    std::vector<int> InkRuns(int x0, int y0, int x1, int y1, forge::Rgb ink) {
        return forge::test::InkRunsOf(x0, y0, x1 + 1, y1 + 1, [&](int x, int y) {
            const engine::Rgba8 p = renderer_->ReadPixel(x, y);
            const forge::Rgb c = {p.r / 255.0, p.g / 255.0, p.b / 255.0};
            return forge::test::Distance(c, ink) < forge::test::Distance(c, forge::palette::kPaper);
        });
    }

    std::optional<engine::SdlContext> sdl_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    FannedRowsFrame frame_;
};

TEST_F(FannedRowsTest, DrawsEveryPicture) {
    EXPECT_TRUE(frame_.missing.empty());
    EXPECT_EQ(frame_.cards.size(), 3u * 3u * 13u);
}

// Drawn by the engine, every card of every fanned row, covered or not, shows
// a rank and under it a suit, each about as tall as its face draws it.
TEST_F(FannedRowsTest, EveryCardShowsRankAndSuitWhereTheRowLeavesIt) {
    for (const PlacedCard& c : frame_.cards) {
        const forge::CornerIndex index =
            c.style == FaceStyle::Big ? forge::kBigIndex : forge::kClassicIndex;
        const forge::SuitInks inks = c.style == FaceStyle::FourColour ? forge::SuitInks::FourColour
                                                                      : forge::SuitInks::TwoColour;
        const float k = c.size.y / forge::kCardHeight;  // world units per card pixel
        const float left = c.center.x - c.size.x / 2, top = c.center.y + c.size.y / 2;
        const float right = std::max(index.rank.Right(), index.suit.Right()) * k;
        const float bottom = index.suit.Bottom() * k;
        const std::string what = std::to_string(c.index) + " at " + std::to_string(c.size.y);
        ASSERT_LE(right, c.visibleWidth) << what;
        ASSERT_LE(bottom, c.visibleHeight) << what;
        const std::vector<int> runs =
            InkRuns(PixelX(left) + 1, PixelY(top) + 1, PixelX(left + right) - 1,
                    PixelY(top - bottom) + 1, forge::SuitColor(forge::SuitOf(c.index), inks));
        ASSERT_EQ(runs.size(), 2u) << what;
        const float px = k * 72;  // frame pixels per card pixel
        EXPECT_GE(runs[0], 0.75 * index.rank.h * px) << what << " rank";
        EXPECT_GE(runs[1], 0.7 * index.suit.h * px) << what << " suit";
    }
}

}  // namespace
}  // namespace preview
