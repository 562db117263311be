/*
 * Draws texts and judges the result by reading pixels back, next to checks of text measuring, the
 * text cache and draw calls. The usual path is to build a DrawList, render it, and reduce the
 * frame to the bounding box of its lit pixels. World coordinates have their origin at pixel (160,
 * 90) with y up, and one unit is 18 pixels, which is how the expected pixel positions are worked
 * out. Tests that need other options create their own software renderer.
 */
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/log/LogCapture.h"

namespace engine::test {
namespace {

struct Box {
    // The edges start inverted, so the first lit pixel replaces all four through min and max. With
    // no lit pixel they stay meaningless, so check Empty() before using them.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int lit = 0;
    bool Empty() const { return lit == 0; }
};

// Bounding box of the pixels that differ from the black background.
Box LitBox(SdlRenderer& r, int width, int height) {
    Box box;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba8 p = r.ReadPixel(x, y);
            // The sum of the channels must pass 60, which leaves out the faintest smoothed edges:
            // a grey of 20 sums to exactly 60 and is skipped, a grey of 21 counts.
            if (p.r + p.g + p.b > 60) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
                ++box.lit;
            }
        }
    }
    return box;
}

struct AlignCase {
    const char* name;
    friend void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }
    TextAlign align;
    float left;  // expected left edge in text widths from the anchor
};

class TextAlignTest : public RenderFixture, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, TextLandsInItsBox) {
    const AlignCase& c = GetParam();
    const char* text = "Hello 123";
    DrawList list;
    list.items.push_back(Text(text, {0, 1}, 1.0f, c.align));  // anchor at pixel (160, 72)
    renderer_->Render(list);

    const float width = renderer_->MeasureText(0, text, 1.0f) * kPpu;
    // A width near zero would make the bounds below say almost nothing, so stop here.
    ASSERT_GT(width, 40);
    // For a text 80 pixels wide, Center expects the left edge at 160 - 40 = 120 and Right at 160 -
    // 80 = 80.
    const float left = 160 + c.left * width;
    const Box box = LitBox(*renderer_, kWidth, kHeight);
    ASSERT_FALSE(box.Empty());
    EXPECT_GE(box.left, left - 2);
    EXPECT_LE(box.right, left + width + 2);
    // Ink can be narrower than the measured width because glyphs have space at their sides, so 80
    // percent is enough.
    EXPECT_GE(box.right - box.left, width * 0.8f);
    // One line of an 18 pixel font, centred on the anchor's line.
    EXPECT_GE(box.top, 72 - 12);
    EXPECT_LE(box.bottom, 72 + 12);
    EXPECT_GE(box.bottom - box.top, 9);
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest,
                         ::testing::Values(AlignCase{"left", TextAlign::Left, 0.0f},
                                           AlignCase{"center", TextAlign::Center, -0.5f},
                                           AlignCase{"right", TextAlign::Right, -1.0f}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(RenderFixture, TextTakesItsColour) {
    DrawList list;
    list.items.push_back(Text("WWWW", {0, 0}, 2.0f, TextAlign::Center, {1, 0, 0, 1}));
    renderer_->Render(list);
    int red = 0;
    for (int y = 60; y < 120; ++y) {
        for (int x = 100; x < 220; ++x) {
            const Rgba8 p = renderer_->ReadPixel(x, y);
            EXPECT_LE(p.g, 2);
            EXPECT_LE(p.b, 2);
            // Smoothed edges blend red into black and come out as darker red, so green and blue
            // are checked on each pixel while strong red is merely counted.
            red += p.r > 200;
        }
    }
    EXPECT_GT(red, 50);
}

// A missing glyph would draw the same box for all four, so they must differ.
TEST_F(RenderFixture, SuitSymbolsRenderAsDistinctGlyphs) {
    // A set keeps one copy of equal bitmaps, so two suits drawn alike would leave fewer than four
    // entries.
    std::set<std::vector<bool>> shapes;
    for (const char* suit : {"\u2660", "\u2665", "\u2666", "\u2663"}) {
        DrawList list;
        list.items.push_back(Text(suit, {0, 0}, 2.0f, TextAlign::Center));
        renderer_->Render(list);
        std::vector<bool> shape;
        int lit = 0;
        for (int y = 50; y < 130; ++y) {
            for (int x = 120; x < 200; ++x) {
                const Rgba8 p = renderer_->ReadPixel(x, y);
                // The same 80 by 80 window is scanned in the same order for each suit, so equal
                // pictures give equal vectors.
                shape.push_back(p.r > 128);
                lit += p.r > 128;
            }
        }
        EXPECT_GT(lit, 60) << suit;
        EXPECT_GT(renderer_->MeasureText(0, suit, 2.0f), 0.5f) << suit;
        shapes.insert(shape);
    }
    EXPECT_EQ(shapes.size(), 4u);
}

TEST_F(RenderFixture, WrappedTextStaysInsideItsWidth) {
    DrawList list;
    DrawItem item = Text("one two three four five six", {0, 0}, 1.0f, TextAlign::Center);
    item.text.maxWidth = 4.0f;  // 72 pixels
    list.items.push_back(item);
    renderer_->Render(list);
    const Box box = LitBox(*renderer_, kWidth, kHeight);
    ASSERT_FALSE(box.Empty());
    EXPECT_LE(box.right - box.left, 72 + 2);
    EXPECT_GT(box.bottom - box.top, 18 * 2);  // three or more lines
    // The 72 pixel box is centred on column 160 and so starts at 124; two pixels are slack.
    EXPECT_GE(box.left, 160 - 36 - 2);
}

TEST_F(RenderFixture, MeasureGrowsWithTextAndSize) {
    EXPECT_EQ(renderer_->MeasureText(0, "", 1.0f), 0.0f);
    EXPECT_EQ(renderer_->MeasureText(0, "abc", 0.0f), 0.0f);
    const float one = renderer_->MeasureText(0, "Score", 1.0f);
    const float longer = renderer_->MeasureText(0, "Score 100", 1.0f);
    const float twice = renderer_->MeasureText(0, "Score", 2.0f);
    EXPECT_GT(one, 1.0f);
    EXPECT_GT(longer, one);
    // Glyph widths need not scale exactly with the font size, so a tenth of the width is allowed.
    EXPECT_NEAR(twice, 2 * one, 0.1f * one);
}

TEST_F(RenderFixture, LineBreaksStartNewLinesAndBlocksMeasureWhatIsDrawn) {
    DrawList list;
    list.items.push_back(
        Text("If you play a new game\nyou will lose 10k chips", {0, 0}, 1.0f, TextAlign::Center));
    renderer_->Render(list);
    const Box box = LitBox(*renderer_, kWidth, kHeight);
    ASSERT_FALSE(box.Empty());
    EXPECT_GT(box.bottom - box.top, 18 + 9) << "two lines, not one with a box for the break";

    const Vec2 block =
        renderer_->MeasureTextBlock(0, "If you play a new game\nyou will lose 10k chips", 1.0f, 0);
    // Block sizes are in world units. The width is that of the longest line, which the drawn box
    // must match within 3 pixels; a width of 0 in the call sets no wrap limit.
    EXPECT_NEAR(block.x * kPpu, box.right - box.left, 3);
    EXPECT_NEAR(block.y, 2 * 1.17f, 0.15f);
    EXPECT_LT(block.x,
              renderer_->MeasureText(0, "If you play a new game you will lose 10k chips", 1));
    const Vec2 wrapped = renderer_->MeasureTextBlock(0, "Three Of A Kind", 1.0f, 5);
    EXPECT_LE(wrapped.x, 5);
    // The limit of 1.755 lies between one line of 1.17 and two lines of 2.34.
    EXPECT_GT(wrapped.y, 1.5f * 1.17f) << "wrapped onto a second line";
    const Vec2 line = renderer_->MeasureTextBlock(0, "Score", 1.0f, 0);
    EXPECT_FLOAT_EQ(line.x, renderer_->MeasureText(0, "Score", 1.0f));
    EXPECT_EQ(renderer_->MeasureTextBlock(0, "", 1.0f, 0).x, 0);
}

TEST_F(RenderFixture, SteadyFramesReuseCachedTexts) {
    DrawList list;
    list.items.push_back(Text("first", {0, 2}, 0.5f, TextAlign::Center));
    list.items.push_back(Text("second", {0, 0}, 0.5f, TextAlign::Center));
    // Same string as the first item with another alignment, place and colour, and still no third
    // cache entry is expected.
    list.items.push_back(Text("first", {0, -2}, 0.5f, TextAlign::Left, {1, 0, 0, 1}));
    renderer_->Render(list);
    EXPECT_EQ(renderer_->CachedTextCount(), 2u);  // colour and place are not part of the picture
    for (int i = 0; i < 5; ++i) {
        renderer_->Render(list);
    }
    EXPECT_EQ(renderer_->CachedTextCount(), 2u);
}

TEST_F(RenderFixture, TextCacheIsBounded) {
    // The 3 is the limit on cached texts: ten different strings, one per frame, must leave three.
    auto small = SdlRenderer::Software(kWidth, kHeight, RendererOptions{"", 3, false});
    for (int i = 0; i < 10; ++i) {
        DrawList list;
        list.items.push_back(Text(std::to_string(i).c_str(), {0, 0}, 0.5f, TextAlign::Center));
        small->Render(list);
    }
    EXPECT_EQ(small->CachedTextCount(), 3u);
}

TEST_F(RenderFixture, TextsShareAPageAndOneCall) {
    DrawList list;
    for (int i = 0; i < 10; ++i) {
        list.items.push_back(Text(("label " + std::to_string(i)).c_str(), {-6.0f + i * 1.3f, 0},
                                  0.4f, TextAlign::Center));
    }
    renderer_->Render(list);
    // Ten different strings are ten cached pictures, so a texture for each would cost ten calls.
    EXPECT_EQ(renderer_->DrawCallsLastFrame(), 1u);
}

// Tiny pages fill within a few frames; texts must keep drawing, in the frame that
// wipes the pages too, both before and after the wipe.
TEST_F(RenderFixture, FullTextPagesStartOver) {
    RendererOptions tiny;
    tiny.atlasPageSize = 64;
    auto r = SdlRenderer::Software(kWidth, kHeight, tiny);
    // Each frame brings two strings not drawn before, 120 in all, so the pages keep filling up
    // while "kept" stays the same.
    for (int i = 0; i < 60; ++i) {
        DrawList list;
        list.items.push_back(Text(std::to_string(i).c_str(), {-4, 0}, 0.6f, TextAlign::Center));
        list.items.push_back(
            Text(std::to_string(1000 + i).c_str(), {4, 0}, 0.6f, TextAlign::Center));
        // Drawn every frame: once the pages start over it must be rendered afresh.
        list.items.push_back(Text("kept", {0, 3}, 0.6f, TextAlign::Center));
        r->Render(list);
        // Each edge of the box vouches for one text: the outer two are centred on columns 88 and
        // 232, and "kept" on row 90 - 54 = 36. If one of them fails to draw, its edge moves
        // inwards and the matching check fails.
        const Box box = LitBox(*r, kWidth, kHeight);
        ASSERT_FALSE(box.Empty()) << i;
        EXPECT_LT(box.left, 160 - 40) << i;        // the left text is there
        EXPECT_GT(box.right, 160 + 40) << i;       // and the right one
        EXPECT_LT(box.top, 90 - 3 * 18 + 4) << i;  // and the kept one above them
        EXPECT_LT(box.bottom, 90 + 12) << i;
    }
}

std::vector<std::uint8_t> ReadAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty vector and no error, so callers must check for
    // that.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(RenderFixture, FontsFromBytes) {
    EXPECT_EQ(renderer_->CreateFont({}), 0u);
    EXPECT_EQ(renderer_->CreateFont(Bytes("not a font at all")), 0u);

    const auto bold = ReadAll("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    ASSERT_FALSE(bold.empty());
    const FontId id = renderer_->CreateFont(bold);
    // Id 0 means failure here but selects the default font when drawing or measuring. Going on
    // with it would compare the default font with itself.
    ASSERT_NE(id, 0u);
    // Bold is wider than the regular default face.
    EXPECT_GT(renderer_->MeasureText(id, "Wide words", 1.0f),
              renderer_->MeasureText(0, "Wide words", 1.0f));

    DrawList list;
    DrawItem item = Text("Bold", {0, 0}, 1.0f, TextAlign::Center);
    item.text.font = id;
    list.items.push_back(item);
    renderer_->Render(list);
    EXPECT_FALSE(LitBox(*renderer_, kWidth, kHeight).Empty());
}

TEST_F(RenderFixture, MissingDefaultFontDrawsNoTextWithoutCrashing) {
    // Created before the renderer, so that it also catches what is logged during construction.
    LogCapture log;
    auto r =
        SdlRenderer::Software(kWidth, kHeight, RendererOptions{"/nonexistent/font.ttf", 16, false});
    EXPECT_EQ(r->MeasureText(0, "text", 1.0f), 0.0f);
    DrawList list;
    list.items.push_back(Text("text", {0, 0}, 1.0f, TextAlign::Center));
    list.items.push_back(Sprite({3, 3}, {1, 1}, {1, 1, 1, 1}));
    r->Render(list);
    const Box box = LitBox(*r, kWidth, kHeight);
    // One unit is 18 pixels, so the sprite lights 324 pixels and a single pixel of text would
    // break the count.
    EXPECT_EQ(box.lit, 18 * 18);  // only the sprite
    EXPECT_TRUE(log.Has(LogLevel::Warning, "/nonexistent/font.ttf cannot be read"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u) << "and once that there is no font, not per frame";
}

}  // namespace
}  // namespace engine::test
