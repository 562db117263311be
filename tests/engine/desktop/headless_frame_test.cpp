/*
 * Draws a small scene without a visible window, saves the frame as a PNG and checks pixels of the
 * file that is read back. SetUp does all the drawing: it puts a sprite in a bundle, loads the
 * scene, advances a few frames, saves the picture and works out the viewport the frame should have
 * used. The tests then ask for colours at world points, which AtWorld turns into pixels through
 * that viewport, so the same points serve all three output shapes. Only the button test goes back
 * to the running scene.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/desktop/HeadlessRuntime.h"
#include "engine/media/SdlHandles.h"
#include "engine/media/Viewport.h"
#include "engine/runtime/Button.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Text.h"
#include "engine/services/BundleWriter.h"
#include "tests/engine/services/TempFolder.h"
#include "tests/support/PngPixels.h"

namespace engine {
namespace {

constexpr const char* kScenePath = "Assets/Scenes/Probe.scene";
const Color kBackground{0.2f, 0.2f, 0.2f, 1};

using testing::Near;
using testing::Rgb;

// kGrey is kBackground in bytes: 0.2 * 255 = 51. Black is what the bars outside the design view
// show.
const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kYellow{255, 255, 0}, kMagenta{255, 0, 255},
    kBlack{0, 0, 0}, kGrey{51, 51, 51};

// An 8x8 picture, red on its top half and green below, encoded as PNG: a
// sprite that shows whether the texture arrives upright.
std::vector<std::uint8_t> TwoTonePng() {
    // RGBA32 names the byte order in memory, so the masks are right on either endianness.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Rect top{0, 0, 8, 4}, bottom{0, 4, 8, 4};
    SDL_FillRect(s.get(), &top, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s.get(), &bottom, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    // Room to spare: the raw pixels are 8 * 8 * 4 = 256 bytes. The memory stream cannot grow, so
    // the encoded picture has to fit in what is allotted here.
    std::vector<std::uint8_t> out(16 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    // The 0 leaves the stream open, because its position is still needed to learn how many bytes
    // were written.
    IMG_SavePNG_RW(s.get(), rw, 0);
    out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return out;
}

// A saved frame read back from its PNG file.
using Picture = testing::PngPixels;

struct OutputCase {
    const char* name;
    int width, height;
    friend void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }
};

// The scene: a magenta square under a two-tone sprite, a yellow square over
// the sprite's upper right corner, a text and a button.
class HeadlessFrameTest : public ::testing::TestWithParam<OutputCase> {
  protected:
    // The order matters: the bundle must be in before the scene is loaded, as it carries both the
    // scene's path and the sprite, and the frames must run before the picture is saved. A failed
    // ASSERT leaves SetUp early, and the test body is then skipped.
    void SetUp() override {
        HeadlessOptions options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        runtime_ = std::make_unique<HeadlessRuntime>(options);

        BundleWriter w;
        w.Add("two_tone", AssetKind::Sprite, TwoTonePng());
        w.AddScenePath(kScenePath);
        auto added = runtime_->AddBundle(w.ToBytes());
        ASSERT_TRUE(added.ok()) << added.error();

        App& app = runtime_->app();
        app.clearColor = kBackground;
        app.RegisterScene(kScenePath, [this](App& a) { Build(a); });
        ASSERT_TRUE(app.LoadScene("Probe"));
        runtime_->harness().Advance(3);

        // A folder of this process's own: ctest runs a case alone and inside
        // the whole suite at the same time.
        png_ = (temp_.path() / "frame.png").string();
        ASSERT_TRUE(runtime_->SaveFramePng(png_));
        picture_ = std::make_unique<Picture>(png_);
        ASSERT_TRUE(picture_->ok()) << IMG_GetError();
        // Computed from the output size and the camera's aspect, apart from the renderer, so a
        // frame drawn with another letterbox fails the colour checks.
        view_ = FitViewport(
            {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)},
            app.camera().designAspect);
    }

    void Build(App& app) {
        // Makes an object with a flat coloured image centred on the given point. Returns the image
        // so that the caller can still give it a sprite.
        auto plain = [&app](const char* name, Vec2 at, Vec2 size, Color color, int order) {
            GameObject& o = app.CreateObject(name);
            o.localPosition = {at.x, at.y, 0};
            auto& image = o.AddComponent<Image>();
            image.size = size;
            image.color = color;
            image.order = order;
            return &image;
        };
        // In world units this covers x -6 to -2 and y -2 to 2. The sprite covers x -5 to -3 and y
        // -1 to 1, and the yellow square x -3.5 to -2.5 and y 0.5 to 1.5. The test points are
        // picked from these ranges, so moving a square means moving them too.
        plain("Under", {-4, 0}, {4, 4}, {1, 0, 1, 1}, 0);
        Image* sprite = plain("Sprite", {-4, 0}, {2, 2}, {1, 1, 1, 1}, 1);
        sprite->SetSprite("two_tone");
        plain("Cover", {-3, 1}, {1, 1}, {1, 1, 0, 1}, 2);

        GameObject& label = app.CreateObject("Label");
        label.localPosition = {3, 2, 0};
        auto& text = label.AddComponent<Text>();
        text.text = "Hello";
        text.lineHeight = 1;

        plain("PlayButton", {3, -2}, {2, 1}, {0, 0, 1, 1}, 0);
        app.Find("PlayButton")->AddComponent<Button>().AddListener([this] { ++clicks_; });
    }

    // The saved pixel at a world point, through the letterboxed view.
    Rgb AtWorld(Vec2 world) const {
        const Vec2 p = WorldToPixel(view_, runtime_->app().camera(), world);
        return picture_->At(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    std::unique_ptr<HeadlessRuntime> runtime_;
    std::unique_ptr<Picture> picture_;
    testing::TempFolder temp_;
    std::string png_;
    Viewport view_;
    int clicks_ = 0;
};

TEST_P(HeadlessFrameTest, SpriteFromBundleIsUprightWhereItBelongs) {
    EXPECT_EQ(picture_->width(), GetParam().width);
    EXPECT_EQ(picture_->height(), GetParam().height);
    // The red half is sampled on its left, since the yellow square hides its upper right corner. A
    // flipped texture would show green here.
    EXPECT_TRUE(Near(AtWorld({-4.5f, 0.5f}), kRed)) << AtWorld({-4.5f, 0.5f});
    EXPECT_TRUE(Near(AtWorld({-4.5f, -0.5f}), kGreen)) << AtWorld({-4.5f, -0.5f});
    EXPECT_TRUE(Near(AtWorld({-3.5f, -0.5f}), kGreen)) << AtWorld({-3.5f, -0.5f});
    EXPECT_TRUE(Near(AtWorld({0, 4}), kGrey)) << AtWorld({0, 4});
    // Only the sprite needs a texture from the library; the flat squares use none.
    EXPECT_EQ(runtime_->assets().TextureCount(), 1u);
}

TEST_P(HeadlessFrameTest, HigherOrderCoversLower) {
    // The sprite over the magenta square, the yellow square over the sprite.
    EXPECT_TRUE(Near(AtWorld({-5.5f, 0}), kMagenta)) << AtWorld({-5.5f, 0});
    // Inside the magenta square as well, so green shows that order 1 is drawn over order 0.
    EXPECT_TRUE(Near(AtWorld({-4.2f, -0.7f}), kGreen)) << AtWorld({-4.2f, -0.7f});
    EXPECT_TRUE(Near(AtWorld({-3.2f, 0.8f}), kYellow)) << AtWorld({-3.2f, 0.8f});
    EXPECT_TRUE(Near(AtWorld({-2.7f, 1.3f}), kYellow)) << AtWorld({-2.7f, 1.3f});
}

// For a 16:9 design view, 320x240 leaves a picture of 320x180 with bars of (240 - 180) / 2 = 30
// rows, and 480x180 leaves one 320 wide with bars of 80 columns. At 320x180 both offsets are 0 and
// neither bar block runs.
TEST_P(HeadlessFrameTest, BarsOutsideTheDesignView) {
    const int w = GetParam().width, h = GetParam().height;
    const int left = static_cast<int>(view_.x), top = static_cast<int>(view_.y);
    EXPECT_TRUE(Near(picture_->At(left + 2, top + 2), kGrey)) << picture_->At(left + 2, top + 2);
    EXPECT_TRUE(Near(picture_->At(w - left - 3, h - top - 3), kGrey));
    if (top > 0) {
        EXPECT_TRUE(Near(picture_->At(w / 2, top / 2), kBlack)) << picture_->At(w / 2, top / 2);
        // The middle of the lower bar: with h = 240 and top = 30 this is row 224, in the bar's
        // rows 210 to 239.
        EXPECT_TRUE(Near(picture_->At(w / 2, h - top / 2 - 1), kBlack));
    }
    if (left > 0) {
        EXPECT_TRUE(Near(picture_->At(left / 2, h / 2), kBlack)) << picture_->At(left / 2, h / 2);
        EXPECT_TRUE(Near(picture_->At(w - left / 2 - 1, h / 2), kBlack));
    }
}

TEST_P(HeadlessFrameTest, TextMarksItsBox) {
    const float width = runtime_->renderer()->MeasureText(0, "Hello", 1);
    ASSERT_GT(width, 1.0f);
    const Camera& camera = runtime_->app().camera();
    // The label stands at (3, 2) with a line height of 1, so its box runs from y 2.5 down to 1.5.
    // World y grows upwards and pixel y downwards, which makes a the upper left corner and b the
    // lower right.
    const Vec2 a = WorldToPixel(view_, camera, {3 - width / 2, 2.5f});
    const Vec2 b = WorldToPixel(view_, camera, {3 + width / 2, 1.5f});
    int marked = 0, outside = 0;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
            marked += !Near(picture_->At(x, y), kGrey, 8);
    // Nothing of it spills far above the box.
    for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
        outside += !Near(picture_->At(x, static_cast<int>(a.y) - 4), kGrey, 8);
    // A loose lower bound: it shows that glyphs were drawn without fixing their shape.
    EXPECT_GT(marked, 20);
    EXPECT_EQ(outside, 0);
}

TEST_P(HeadlessFrameTest, ButtonClickedByName) {
    EXPECT_TRUE(Near(AtWorld({3, -2}), {0, 0, 255})) << AtWorld({3, -2});
    // The harness looks the object up by name, and the click must reach the listener that Build
    // added.
    ASSERT_TRUE(runtime_->harness().Click("PlayButton"));
    EXPECT_EQ(clicks_, 1);
    // A click elsewhere reaches nothing.
    runtime_->harness().ClickAt({0, 0});
    // The origin is bare: the magenta square ends at x = -2 and the button starts at x = 2.
    EXPECT_EQ(clicks_, 1);
}

INSTANTIATE_TEST_SUITE_P(Outputs, HeadlessFrameTest,
                         ::testing::Values(OutputCase{"Wide16x9", 320, 180},
                                           OutputCase{"TallerBarsTopAndBottom", 320, 240},
                                           OutputCase{"WiderBarsLeftAndRight", 480, 180}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace engine
