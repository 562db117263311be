/*
 * Renders small draw lists in software and reads single pixels back to see what was painted.
 * Colours are chosen so that a wrong result shows as a different colour, and draw call counts tell
 * how items were batched or whether they were skipped. Apart from the letterbox and empty-size
 * tests, the tests run on the shared fixture, whose view is about 17.8 by 10 world units around
 * (0,0). Pixels and counts describe the last frame, so they are read after Render.
 */
#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/log/LogCapture.h"

namespace engine::test {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

using SoftwareRenderTest = RenderFixture;

TEST_F(SoftwareRenderTest, RectangleCoversItsWorldRect) {
    DrawList list;
    list.clear = {1, 1, 1, 1};
    // World x 0..2, y 0.5..1.5 -> pixels x 160..196, y 63..81.
    list.items.push_back(Sprite({1, 1}, {2, 1}, kRed));
    renderer_->Render(list);

    // The middle, then one pixel inside two opposite corners, then two pixels outside each of the
    // four edges. Staying off the edges keeps rounding there from deciding the test.
    EXPECT_TRUE(Near(renderer_->ReadPixel(178, 72), 255, 0, 0)) << renderer_->ReadPixel(178, 72);
    EXPECT_TRUE(Near(renderer_->ReadPixel(161, 64), 255, 0, 0));
    EXPECT_TRUE(Near(renderer_->ReadPixel(195, 80), 255, 0, 0));
    EXPECT_TRUE(Near(renderer_->ReadPixel(158, 72), 255, 255, 255));
    EXPECT_TRUE(Near(renderer_->ReadPixel(198, 72), 255, 255, 255));
    EXPECT_TRUE(Near(renderer_->ReadPixel(178, 61), 255, 255, 255));
    EXPECT_TRUE(Near(renderer_->ReadPixel(178, 83), 255, 255, 255));
}

TEST_F(SoftwareRenderTest, ClippedItemsShowOnlyInsideTheirClip) {
    DrawList list;
    list.clear = {1, 1, 1, 1};
    // Three red bars one above the other (world x -4..4), each clipped differently.
    auto bar = [&](float y, bool clipped, Rect clip) {
        DrawItem item = Sprite({0, y}, {8, 1}, kRed);
        item.clipped = clipped;
        item.clip = clip;
        list.items.push_back(item);
    };
    bar(2, true, {{-1, 1}, {1, 3}});     // pixels x 142..178
    bar(0, false, {});                   // all of it
    bar(-2, true, {{2, -3}, {20, -1}});  // x 196..232, past the view's edge on the right: fine
    bar(-4, true, {{5, 5}, {6, 6}});     // nowhere near the bar: nothing
    renderer_->Render(list);

    struct Probe {
        int x, y;
        bool red;
    };
    // Rows 54, 90, 126 and 162 are the middles of the bars at y 2, 0, -2 and -4, as in 90 - 2 * 18
    // = 54. The first and third rows have points just inside and just outside the clip, and the
    // last row must stay untouched.
    const Probe probes[] = {
        {160, 54, true},   {144, 54, true},   {140, 54, false},  {180, 54, false},
        {100, 90, true},   {220, 90, true},   {198, 126, true},  {230, 126, true},
        {194, 126, false}, {150, 126, false}, {160, 162, false},
    };
    for (const Probe& p : probes) {
        const Rgba8 px = renderer_->ReadPixel(p.x, p.y);
        EXPECT_EQ(Near(px, 255, 0, 0), p.red) << p.x << "," << p.y << " " << px;
    }
    // Three bars are visible and no two share a clip, so they cannot go out in one call.
    EXPECT_GE(renderer_->DrawCallsLastFrame(), 3u) << "a clip change ends a run of quads";
}

// Plain rectangles and textured sprites take different drawing paths; both
// must place, turn and blend alike.
struct PathCase {
    const char* name;
    bool textured;
    float rotationDeg;
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
};

class SpritePathTest : public RenderFixture, public ::testing::WithParamInterface<PathCase> {
  protected:
    // White times the tint is the tint, so both paths are expected to give the same colours. Id 0
    // stands for no texture.
    TextureId White() {
        return GetParam().textured ? renderer_->CreateTexture(SolidPng(4, 4, 255, 255, 255)) : 0;
    }
};

TEST_P(SpritePathTest, RotationTurnsCounterClockwise) {
    DrawList list;
    // A bar 4 units long, turned 45 degrees more: at 45 it runs from lower left to upper right.
    const float turn = GetParam().rotationDeg + 45;
    list.items.push_back(Sprite({0, 0}, {4, 0.4f}, kRed, 0, turn, White()));
    renderer_->Render(list);
    const float rad = turn * 3.14159265f / 180;
    // Both points lie 1.4 from the centre. Along the bar that is inside its half length of 2;
    // across it, it is far outside the half thickness of 0.2. At 45 degrees a turn the wrong way
    // would swap the two.
    const Vec2 along{1.4f * std::cos(rad), 1.4f * std::sin(rad)};
    const Vec2 across{-1.4f * std::sin(rad), 1.4f * std::cos(rad)};
    EXPECT_TRUE(Near(At(along), 255, 0, 0)) << At(along);
    EXPECT_TRUE(Near(At({-along.x, -along.y}), 255, 0, 0)) << At({-along.x, -along.y});
    EXPECT_TRUE(Near(At(across), 0, 0, 0)) << At(across);
    EXPECT_TRUE(Near(At({-across.x, -across.y}), 0, 0, 0));
}

TEST_P(SpritePathTest, AlphaBlendsOverWhatIsBelow) {
    DrawList list;
    // Has the same order as the red one, so being added first puts it below. It has no texture, so
    // the textured cases mix both kinds in one list.
    list.items.push_back(Sprite({0, 0}, {4, 4}, kBlue));
    list.items.push_back(
        Sprite({0, 0}, {2, 2}, {1, 0, 0, 0.5f}, 0, GetParam().rotationDeg, White()));
    renderer_->Render(list);
    // Half red over blue leaves about 127.5 in both channels, hence the slightly wider tolerance.
    EXPECT_TRUE(Near(At({0, 0}), 128, 0, 127, 4)) << At({0, 0});
    // The red corners reach 1.41 from the centre however the square is turned. This point is 2.5
    // away, yet within the blue square's half size of 2.
    EXPECT_TRUE(Near(At({1.8f, 1.8f}), 0, 0, 255)) << At({1.8f, 1.8f});  // outside the red
}

INSTANTIATE_TEST_SUITE_P(Paths, SpritePathTest,
                         ::testing::Values(PathCase{"plain", false, 0},
                                           PathCase{"plainTurned", false, 30},
                                           PathCase{"textured", true, 0},
                                           PathCase{"texturedTurned", true, 30}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(SoftwareRenderTest, FullyTransparentSpriteLeavesNoTrace) {
    DrawList list;
    list.items.push_back(Sprite({0, 0}, {2, 2}, kBlue));
    list.items.push_back(Sprite({0, 0}, {2, 2}, {1, 0, 0, 0}));
    renderer_->Render(list);
    EXPECT_TRUE(Near(At({0, 0}), 0, 0, 255)) << At({0, 0});
}

struct OrderCase {
    const char* name;
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
    int firstOrder;   // red, added first
    int secondOrder;  // green, added second
    // False for a tie too: green was added later and so covers red.
    bool redOnTop;
};

class DrawOrderTest : public RenderFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrderTest, HigherOrderDrawsOnTopTiesKeepInsertion) {
    const OrderCase& c = GetParam();
    DrawList list;
    list.items.push_back(Sprite({0, 0}, {2, 2}, kRed, c.firstOrder));
    list.items.push_back(Sprite({0, 0}, {2, 2}, kGreen, c.secondOrder));
    renderer_->Render(list);
    if (c.redOnTop) {
        EXPECT_TRUE(Near(At({0, 0}), 255, 0, 0)) << At({0, 0});
    } else {
        EXPECT_TRUE(Near(At({0, 0}), 0, 255, 0)) << At({0, 0});
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, DrawOrderTest,
                         ::testing::Values(OrderCase{"firstHigher", 2, 1, true},
                                           OrderCase{"secondHigher", 1, 2, false},
                                           OrderCase{"tieKeepsInsertion", 3, 3, false},
                                           OrderCase{"negativeBelow", 0, -1, true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Many items with only a few distinct orders: the result must equal drawing them
// in insertion order within each order.
TEST_F(SoftwareRenderTest, ManyTiesStayInInsertionOrder) {
    DrawList list;
    // Even i get order 0 and odd i order 1, so 50 items tie in each. Their shades are close but
    // distinct: i = 97 would give about (250, 0, 5), already past the tolerance of 3, so even a
    // swap of the last two of order 1 shows.
    for (int i = 0; i < 100; ++i) {
        const float shade = static_cast<float>(i) / 99.0f;
        list.items.push_back(Sprite({0, 0}, {2, 2}, {shade, 0, 1 - shade, 1}, i % 2));
    }
    renderer_->Render(list);
    // Last of order 1 is i = 99: pure red.
    EXPECT_TRUE(Near(At({0, 0}), 255, 0, 0)) << At({0, 0});
}

struct BarCase {
    const char* name;
    friend void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }
    int width;
    int height;
    std::vector<std::pair<int, int>> barPixels;
    std::vector<std::pair<int, int>> viewPixels;
};

class LetterboxTest : public ::testing::TestWithParam<BarCase> {
  protected:
    void SetUp() override { UseDummyDrivers(); }
};

TEST_P(LetterboxTest, BarsStayBlackUnderAnything) {
    const BarCase& c = GetParam();
    // Declared before the renderer, so it is destroyed after it.
    SdlContext sdl(SDL_INIT_VIDEO);
    auto renderer = SdlRenderer::Software(c.width, c.height);
    DrawList list;
    list.clear = {1, 1, 1, 1};
    // A sprite far larger than the view must not paint the bars.
    list.items.push_back(Sprite({0, 0}, {100, 100}, {0, 0, 1, 0.5f}));
    renderer->Render(list);
    for (const auto& [x, y] : c.barPixels) {
        const Rgba8 p = renderer->ReadPixel(x, y);
        // Compared exactly: neither the white clear colour nor the translucent blue may touch a
        // bar.
        EXPECT_EQ(p, (Rgba8{0, 0, 0, 255})) << x << "," << y << " " << p;
    }
    for (const auto& [x, y] : c.viewPixels) {
        const Rgba8 p = renderer->ReadPixel(x, y);
        // Half blue over white: red drops to 255 * 0.5 = 127.5 and blue stays at 255.
        EXPECT_TRUE(std::abs(p.r - 127) <= 2 && std::abs(p.b - 255) <= 1)
            << x << "," << y << " " << p;
    }
}

// The probes sit on both sides of each border: in the 400 wide frame 39 and 360 are the bars'
// inner columns, 40 and 359 the view's outer ones.
INSTANTIATE_TEST_SUITE_P(Shapes, LetterboxTest,
                         ::testing::Values(
                             // 400x180: the 320 pixel wide view sits between bars of 40.
                             BarCase{"pillarbox",
                                     400,
                                     180,
                                     {{0, 90}, {39, 0}, {360, 179}, {399, 90}},
                                     {{40, 90}, {200, 0}, {359, 179}}},
                             // 320x240: the 180 pixel tall view sits between bars of 30.
                             BarCase{"letterbox",
                                     320,
                                     240,
                                     {{160, 0}, {0, 29}, {319, 210}, {160, 239}},
                                     {{160, 30}, {0, 120}, {319, 209}}},
                             BarCase{"exact", 320, 180, {}, {{0, 0}, {319, 179}}}),
                         [](const auto& tested) { return std::string(tested.param.name); });

struct BatchCase {
    const char* name;
    std::vector<int> textures;  // per sprite: 0 plain, 1 or 2 small pictures, 3 a big one
    std::vector<int> orders;
    // Clearing the frame does not count as a call, so an empty list gives 0.
    std::size_t calls;
    friend void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }
};

class BatchTest : public RenderFixture, public ::testing::WithParamInterface<BatchCase> {};

// Small pictures share an atlas page and plain rectangles sample its white
// patch, so they go out as one call; a picture too big for a page has its own
// texture and must cut the run so the drawing order holds.
TEST_P(BatchTest, OneCallPerRunOfSameTexture) {
    const BatchCase& c = GetParam();
    // Indexed by the numbers in the case's texture list; slot 0 is the plain rectangle.
    const TextureId ids[4] = {0, renderer_->CreateTexture(SolidPng(2, 2, 255, 0, 0)),
                              renderer_->CreateTexture(SolidPng(2, 2, 0, 255, 0)),
                              renderer_->CreateTexture(SolidPng(600, 4, 0, 0, 255))};
    DrawList list;
    for (std::size_t i = 0; i < c.textures.size(); ++i) {
        // i % 50 keeps the centres between 0 and 4.9, inside the view even with 20000 sprites, so
        // none is skipped as off screen.
        list.items.push_back(Sprite({static_cast<float>(i % 50) * 0.1f, 0}, {1, 1}, {1, 1, 1, 1},
                                    c.orders[i], 0, ids[c.textures[i]]));
    }
    renderer_->Render(list);
    EXPECT_EQ(renderer_->DrawCallsLastFrame(), c.calls);
}

// Items are sorted by order before runs form: pictures 1, 3, 1, 3 with orders 0, 1, 0, 1 become 1,
// 1, 3, 3 and need two calls, while 1, 3, 1 in one order needs three. A single call has an upper
// limit, which 20000 plain sprites exceed.
INSTANTIATE_TEST_SUITE_P(
    Runs, BatchTest,
    ::testing::Values(BatchCase{"empty", {}, {}, 0},
                      BatchCase{"allPlain", {0, 0, 0, 0}, {0, 0, 0, 0}, 1},
                      BatchCase{"samePicture", {1, 1, 1}, {0, 0, 0}, 1},
                      BatchCase{"picturesOfOnePage", {1, 2, 1, 2}, {0, 0, 0, 0}, 1},
                      BatchCase{"plainJoinsThePage", {1, 0, 2, 0}, {0, 0, 0, 0}, 1},
                      BatchCase{"bigPictureCutsTheRun", {1, 3, 1}, {0, 0, 0}, 3},
                      BatchCase{"sortingJoinsRuns", {1, 3, 1, 3}, {0, 1, 0, 1}, 2},
                      BatchCase{"longRunIsCut", std::vector<int>(20000, 0),
                                std::vector<int>(20000, 0), 2}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Neighbours on a page must not bleed into each other, even scaled up.
TEST_F(SoftwareRenderTest, PicturesSharingAPageKeepTheirColours) {
    const TextureId red = renderer_->CreateTexture(SolidPng(8, 8, 255, 0, 0));
    const TextureId green = renderer_->CreateTexture(SolidPng(8, 8, 0, 255, 0));
    const TextureId wide = renderer_->CreateTexture(SolidPng(600, 8, 0, 0, 255));  // own texture
    DrawList list;
    // Eight texels stretch over 3 * 18 = 54 pixels, so filtering at a picture's edge could pull in
    // its neighbour on the page.
    list.items.push_back(Sprite({-4, 0}, {3, 3}, {1, 1, 1, 1}, 0, 0, red));
    list.items.push_back(Sprite({0, 0}, {3, 3}, {1, 1, 1, 1}, 0, 0, green));
    list.items.push_back(Sprite({4, 0}, {3, 3}, {1, 1, 1, 1}, 0, 0, wide));
    renderer_->Render(list);
    // 1.3 is 0.2 short of the edge at 1.5, which is about half a texel, close enough for bleeding
    // to show.
    for (const float dx : {-1.3f, 0.0f, 1.3f}) {
        for (const float dy : {-1.3f, 0.0f, 1.3f}) {
            EXPECT_TRUE(Near(At({-4 + dx, dy}), 255, 0, 0)) << dx << "," << dy;
            EXPECT_TRUE(Near(At({dx, dy}), 0, 255, 0)) << dx << "," << dy;
            EXPECT_TRUE(Near(At({4 + dx, dy}), 0, 0, 255)) << dx << "," << dy;
        }
    }
}

TEST_F(SoftwareRenderTest, FullPagesSpillOntoNewOnes) {
    RendererOptions small;
    small.atlasPageSize = 64;  // room for nine 16x16 pictures and the white patch
    auto r = SdlRenderer::Software(kWidth, kHeight, small);
    std::vector<TextureId> ids;
    for (int i = 0; i < 20; ++i) {
        // Reds step by 12 up to 228, well over the tolerance of 3, so a picture looked up on the
        // wrong page or spot is noticed.
        ids.push_back(r->CreateTexture(SolidPng(16, 16, static_cast<std::uint8_t>(i * 12), 0, 0)));
        ASSERT_NE(ids.back(), 0u) << i;
    }
    DrawList list;
    for (int i = 0; i < 20; ++i) {
        // Half a unit wide and 0.8 apart from -8 to 7.2: the squares neither touch nor leave the
        // view.
        list.items.push_back(Sprite({-8.0f + static_cast<float>(i) * 0.8f, 0}, {0.5f, 0.5f},
                                    {1, 1, 1, 1}, 0, 0, ids[i]));
    }
    r->Render(list);
    EXPECT_GT(r->DrawCallsLastFrame(), 1u);
    for (int i = 0; i < 20; ++i) {
        const Rgba8 p =
            r->ReadPixel(static_cast<int>(kWidth / 2 + (-8.0f + i * 0.8f) * kPpu), kHeight / 2);
        EXPECT_NEAR(p.r, i * 12, 3) << i;
    }
}

struct JunkCase {
    const char* name;
    DrawItem item;
    friend void PrintTo(const JunkCase& c, std::ostream* os) { *os << c.name; }
};

class JunkItemTest : public RenderFixture, public ::testing::WithParamInterface<JunkCase> {};

// Items off the view or with values no scene means are skipped: the frame keeps its
// background and nothing reaches SDL.
TEST_P(JunkItemTest, IsSkippedHarmlessly) {
    DrawList list;
    list.clear = {0, 0, 1, 1};
    list.items.push_back(GetParam().item);
    renderer_->Render(list);
    // The count proves the item was skipped; the background alone could also mean that it was
    // drawn somewhere else.
    EXPECT_EQ(renderer_->DrawCallsLastFrame(), 0u);
    EXPECT_TRUE(Near(At({0, 0}), 0, 0, 255)) << At({0, 0});
}

// Comparisons such as less or greater are false for NaN, so it slips past a check written to catch
// values out of range.
const float kNan = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

DrawItem WrappedText(float maxWidth) {
    DrawItem item = Text("text", {0, 0}, 1, TextAlign::Center);
    item.text.maxWidth = maxWidth;
    return item;
}

// The view reaches 5 units up, and the square at 5.8 starts at 5.3, just beyond it. The absurd
// size is centred on the view and would cover it, so it is refused for its value and not for its
// place.
INSTANTIATE_TEST_SUITE_P(
    Items, JunkItemTest,
    ::testing::Values(JunkCase{"farAway", Sprite({100, 0}, {1, 1}, kRed)},
                      JunkCase{"justOffTheTop", Sprite({0, 5.8f}, {1, 1}, kRed)},
                      JunkCase{"nanCentre", Sprite({kNan, 0}, {1, 1}, kRed)},
                      JunkCase{"infiniteSize", Sprite({0, 0}, {kInf, 1}, kRed)},
                      JunkCase{"absurdSize", Sprite({0, 0}, {1e30f, 1e30f}, kRed)},
                      JunkCase{"negativeSize", Sprite({0, 0}, {-1, 1}, kRed)},
                      JunkCase{"nanTurn", Sprite({0, 0}, {1, 1}, kRed, 0, kNan)},
                      JunkCase{"nanAlpha", Sprite({0, 0}, {1, 1}, {1, 0, 0, kNan})},
                      JunkCase{"textFarAway", Text("far", {200, 0}, 1, TextAlign::Left)},
                      JunkCase{"textNanAnchor", Text("nan", {0, kNan}, 1, TextAlign::Left)},
                      JunkCase{"textNanSize", Text("nan", {0, 0}, kNan, TextAlign::Left)},
                      JunkCase{"textHugeSize", Text("huge", {0, 0}, 1e30f, TextAlign::Left)},
                      JunkCase{"textNegativeSize", Text("neg", {0, 0}, -1, TextAlign::Left)}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Absurd wrap widths still draw the text, as one line.
TEST_F(SoftwareRenderTest, AbsurdWrapWidthDrawsOneLine) {
    for (const float width : {1e30f, kInf}) {
        DrawList list;
        // Too large a wrap width is no reason to skip the item, unlike too large a line height.
        list.items.push_back(WrappedText(width));
        renderer_->Render(list);
        EXPECT_EQ(renderer_->DrawCallsLastFrame(), 1u) << width;
    }
}

TEST_F(SoftwareRenderTest, TextureIsTintedByColour) {
    const auto png = SolidPng(4, 4, 255, 128, 0);
    const TextureId id = renderer_->CreateTexture(png);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(renderer_->TextureSize(id).x, 4);
    EXPECT_EQ(renderer_->TextureSize(id).y, 4);

    DrawList list;
    list.items.push_back(Sprite({-2, 0}, {2, 2}, {1, 1, 1, 1}, 0, 0, id));
    // The tint multiplies channel by channel: (255, 128, 0) with red at 0 and the rest at 1 gives
    // (0, 128, 0).
    list.items.push_back(Sprite({2, 0}, {2, 2}, {0, 1, 1, 1}, 0, 0, id));
    renderer_->Render(list);
    EXPECT_TRUE(Near(At({-2, 0}), 255, 128, 0)) << At({-2, 0});
    EXPECT_TRUE(Near(At({2, 0}), 0, 128, 0)) << At({2, 0});
}

TEST_F(SoftwareRenderTest, DestroyedTextureDrawsAsPlainRectangle) {
    const TextureId id = renderer_->CreateTexture(SolidPng(2, 2, 0, 0, 255));
    ASSERT_NE(id, 0u);
    renderer_->DestroyTexture(id);
    renderer_->DestroyTexture(999);  // unknown ids are ignored
    EXPECT_EQ(renderer_->TextureSize(id).x, 0);
    DrawList list;
    // The item still carries the old id. Green tells that no texture is used: the blue picture
    // under a green tint would come out black.
    list.items.push_back(Sprite({0, 0}, {2, 2}, kGreen, 0, 0, id));
    renderer_->Render(list);
    EXPECT_TRUE(Near(At({0, 0}), 0, 255, 0)) << At({0, 0});
}

struct BadBytesCase {
    const char* name;
    friend void PrintTo(const BadBytesCase& c, std::ostream* os) { *os << c.name; }
    std::vector<std::uint8_t> bytes;
};

class BadTextureTest : public RenderFixture, public ::testing::WithParamInterface<BadBytesCase> {};

TEST_P(BadTextureTest, GivesZero) {
    // 0 is also the id of a plain rectangle, so a sprite whose picture was refused can still be
    // drawn, in its tint alone.
    EXPECT_EQ(renderer_->CreateTexture(GetParam().bytes), 0u);
    EXPECT_EQ(renderer_->TextureSize(0).x, 0);
}

std::vector<std::uint8_t> TruncatedPng() {
    auto png = SolidPng(8, 8, 1, 2, 3);
    // The file still starts like a PNG, so it has to be refused for ending too early.
    png.resize(png.size() / 2);
    return png;
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, BadTextureTest,
    ::testing::Values(BadBytesCase{"empty", {}}, BadBytesCase{"garbage", Bytes("not a picture")},
                      BadBytesCase{"pngSignatureOnly",
                                   {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}},
                      BadBytesCase{"truncatedPng", TruncatedPng()}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(SoftwareRenderTest, SavedPngReadsBackAsTheFrame) {
    EXPECT_FALSE(renderer_->SaveFramePng(testing::TempDir() + "/none.png"));  // no frame yet

    DrawList list;
    list.clear = {0, 0, 1, 1};
    list.items.push_back(Sprite({0, 0}, {2, 2}, kRed));
    renderer_->Render(list);
    // The process id keeps test programs running side by side from sharing the file.
    const std::string path =
        testing::TempDir() + "/media_frame_" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(renderer_->SaveFramePng(path));

    SurfacePtr loaded(IMG_Load(path.c_str()));
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Loading may give another pixel format; after this a pixel is four bytes in the order red,
    // green, blue, alpha, as the lambda expects.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(rgba->w, kWidth);
    ASSERT_EQ(rgba->h, kHeight);
    const auto pixel = [&rgba](int x, int y) {
        // Rows are pitch bytes apart, which can be more than width * 4.
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Rgba8{p[0], p[1], p[2], p[3]};
    };
    // PNG loses nothing, so these are compared exactly. The red square covers x 142 to 178 and y
    // 72 to 108.
    EXPECT_EQ(pixel(160, 90), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(pixel(5, 5), (Rgba8{0, 0, 255, 255}));
    std::filesystem::remove(path);
}

TEST_F(SoftwareRenderTest, SaveToMissingFolderFails) {
    // Gives it a frame to save, so the failure comes from the folder and not from the lack of a
    // frame.
    renderer_->Render(DrawList{});
    LogCapture log;
    EXPECT_FALSE(renderer_->SaveFramePng(testing::TempDir() + "/no/such/folder/frame.png"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "cannot write"));
}

TEST_F(SoftwareRenderTest, ReadOutsideFrameIsTransparent) {
    renderer_->Render(DrawList{});
    // Valid columns are 0 to 319 and rows 0 to 179, so width and height themselves are just
    // outside.
    EXPECT_EQ(renderer_->ReadPixel(-1, 0), Rgba8{});
    EXPECT_EQ(renderer_->ReadPixel(kWidth, 0), Rgba8{});
    EXPECT_EQ(renderer_->ReadPixel(0, kHeight), Rgba8{});
}

TEST(SoftwareRendererTest, RejectsEmptySize) {
    UseDummyDrivers();
    // SDL is up, which leaves the width of 0 as the cause of the throw.
    SdlContext sdl(SDL_INIT_VIDEO);
    EXPECT_THROW(SdlRenderer::Software(0, 10), std::runtime_error);
}

}  // namespace
}  // namespace engine::test
