// Text bounds, hit tests by them, and shrinking to fit a box, measured with
// the fixed metrics a run without a renderer uses: no font involved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/runtime/Button.h"
#include "engine/runtime/Harness.h"
#include "engine/runtime/Text.h"
#include "engine/runtime/TextMetrics.h"

using engine::GameObject;
using engine::Harness;
using engine::Rect;
using engine::Text;
using engine::TextAlign;
using engine::Vec2;

namespace {

// Far too long for the 4-unit boxes below at the usual line height, so fitting it needs either a
// smaller size or several lines.
constexpr const char* kLongCaption = "Royal Straight Flush - Four Of A Kind - Three Of A Kind";

class Texts : public ::testing::Test {
  protected:
    // Puts each text on an object of its own, with a line height of 0.5 unless the test changes
    // it. The app owns the text, so the reference is good for as long as the object lives.
    Text& Make(const std::string& s, Vec2 at = {0, 0}) {
        GameObject& o = h.app().CreateObject("Text" + std::to_string(++made));
        o.localPosition = {at.x, at.y, 0};
        auto& t = o.AddComponent<Text>();
        t.text = s;
        t.lineHeight = 0.5f;
        return t;
    }
    Harness h;
    int made = 0;
};

TEST_F(Texts, BoundsSitAroundTheAnchorByAlignment) {
    struct Case {
        TextAlign align;
        float left;  // of the bounds, in widths from the anchor
    };
    // With a width w and the anchor at x = 2, the left edge lies at 2, 2 - w / 2 or 2 - w.
    const Case cases[] = {{TextAlign::Left, 0}, {TextAlign::Center, -0.5f}, {TextAlign::Right, -1}};
    for (const Case& c : cases) {
        Text& t = Make("Continue", {2, 1});
        t.align = c.align;
        const Rect b = t.Bounds();
        const Vec2 size = t.Size();
        EXPECT_GT(size.x, 2 * t.lineHeight) << "eight letters are wider than two line heights";
        // One line takes 1.17 line heights, here 0.5 * 1.17 = 0.585.
        EXPECT_NEAR(size.y, t.lineHeight * 1.17f, 1e-5);
        EXPECT_FLOAT_EQ(b.min.x, 2 + c.left * size.x);
        EXPECT_FLOAT_EQ(b.Width(), size.x);
        // The anchor is at y = 1, so edges equally far above and below it add up to 2.
        EXPECT_FLOAT_EQ(b.min.y + b.max.y, 2) << "centred on the middle line";
    }
}

TEST_F(Texts, SizeFollowsTheTextTheScaleAndTheLines) {
    // The measure for the rest of the test: a single line at scale 1, whose height each two-line
    // text below must double.
    const Vec2 one = Make("Pair").Size();
    EXPECT_GT(Make("Two Pair").Size().x, one.x);
    EXPECT_EQ(Make("").Size().x, 0);
    EXPECT_EQ(Make("").Size().y, 0);

    Text& scaled = Make("Pair");
    scaled.gameObject().localScale = {2, 2, 1};
    EXPECT_FLOAT_EQ(scaled.Size().x, 2 * one.x);
    EXPECT_FLOAT_EQ(scaled.Size().y, 2 * one.y);

    Text& lines = Make("If you play a new game\nyou will lose 10k chips");
    EXPECT_FLOAT_EQ(lines.Size().y, 2 * one.y);
    EXPECT_LT(lines.Size().x, Make("If you play a new game you will lose 10k chips").Size().x);

    // Wrapping breaks between words and never makes a line wider than allowed.
    Text& wrapped = Make("Three Of A Kind");
    // Just wide enough for "Three Of", so "A Kind" has to go to a second line. The extra 0.01
    // keeps a rounding error from breaking the first line early.
    wrapped.maxWidth = Make("Three Of").Size().x + 0.01f;
    EXPECT_FLOAT_EQ(wrapped.Size().y, 2 * one.y);
    EXPECT_LE(wrapped.Size().x, wrapped.maxWidth);
    // Without a renderer the text measures itself with this function, so calling it directly with
    // the same line height and width must give the same height.
    EXPECT_FLOAT_EQ(engine::FallbackTextBlock("Three Of A Kind", 0.5f, wrapped.maxWidth).y,
                    wrapped.Size().y);
}

TEST_F(Texts, RaycastTextsAreHitOnTheirBounds) {
    Text& t = Make("Help", {-3, 2});
    t.raycastTarget = true;
    t.align = TextAlign::Left;
    int clicks = 0;
    t.gameObject().AddComponent<engine::Button>().AddListener([&] { ++clicks; });
    h.Advance(1);
    const Rect b = t.Bounds();
    struct Case {
        Vec2 at;
        bool hit;
    };
    // Points 0.02 inside and outside the left, right and top edges. Three of them hit. The text
    // starts at x = -3, so x = -2.9 lies within it for the two tests of the top edge.
    const Case cases[] = {
        {{b.min.x + 0.02f, 2}, true},     {{b.max.x - 0.02f, 2}, true},
        {{b.min.x - 0.02f, 2}, false},    {{b.max.x + 0.02f, 2}, false},
        {{-2.9f, b.max.y - 0.02f}, true}, {{-2.9f, b.max.y + 0.02f}, false},
    };
    for (const Case& c : cases) {
        const int before = clicks;
        h.ClickAt(c.at);
        EXPECT_EQ(clicks - before, c.hit ? 1 : 0) << c.at.x << ", " << c.at.y;
    }
    t.hitSize = {0.2f, 0.2f};  // a hand-set hit area still wins
    // Inside the text's bounds, where a click counted before, but outside the small area set by
    // hand.
    h.ClickAt({b.max.x - 0.02f, 2});
    // Still the three hits from the table: the last click added none.
    EXPECT_EQ(clicks, 3);
}

TEST_F(Texts, ShrinkToFitKeepsCaptionsInsideTheirBox) {
    struct Case {
        const char* what;
        const char* caption;
        // A side of 0 means no limit in that direction.
        Vec2 box;
        float maxWidth;
        bool shrinks;
    };
    // "Pair" is 0.585 high at full size: it fits the 0.6 box unchanged but must shrink for the 0.3
    // one, to a line height of about 0.3 / 1.17 = 0.256.
    const Case cases[] = {
        {"a long caption in a button", kLongCaption, {4, 0.6f}, 0, true},
        {"a short one keeps its size", "Pair", {4, 0.6f}, 0, false},
        {"a box limited in height only", "Pair", {0, 0.3f}, 0, true},
        {"wrapped lines in a low box", kLongCaption, {4, 0.9f}, 4, true},
        {"no box: as it is", kLongCaption, {0, 0}, 0, false},
    };
    for (const Case& c : cases) {
        Text& t = Make(c.caption);
        t.fitBox = c.box;
        t.maxWidth = c.maxWidth;
        const Vec2 size = t.Size();
        if (c.box.x > 0) {
            EXPECT_LE(size.x, c.box.x + 1e-4f) << c.what;
        }
        if (c.box.y > 0) {
            EXPECT_LE(size.y, c.box.y + 1e-4f) << c.what;
        }
        if (c.shrinks) {
            EXPECT_LT(t.DrawnLineHeight(), t.lineHeight) << c.what;
            // Guards against a fit that meets the limits above simply by making the text tiny.
            EXPECT_GT(t.DrawnLineHeight(), t.lineHeight * 0.2f)
                << c.what << ": not needlessly small";
        } else {
            // Compared exactly, because a text that fits must keep its line height untouched and
            // not merely come close to it.
            EXPECT_EQ(t.DrawnLineHeight(), t.lineHeight) << c.what;
        }
    }
}

TEST_F(Texts, AFittedTextIsDrawnAtItsFittedSizeAndRefitsWhenItChanges) {
    GameObject& button = h.app().CreateObject("FastChooseButton");
    button.localScale = {2, 2, 1};  // the box scales with the object
    GameObject& label = h.app().CreateObject("Caption", &button);
    auto& t = label.AddComponent<Text>();
    t.lineHeight = 0.3f;
    // In the parent's scale of 2 this box measures 4 by 0.8 in the scene, and the full line height
    // is 0.6.
    t.fitBox = {2, 0.4f};
    t.text = kLongCaption;
    h.Advance(1);
    const float fitted = h.app().drawList().items.at(0).text.lineHeight;
    // The draw list holds the size in the scene, while DrawnLineHeight leaves out the object's
    // scale, hence the factor 2.
    EXPECT_FLOAT_EQ(fitted, 2 * t.DrawnLineHeight());
    EXPECT_LT(fitted, 0.6f);
    EXPECT_LE(t.Size().x, 4 + 1e-4f);
    // Only the text changes. At full size it is 0.6 * 1.17 = 0.702 high, which fits into 0.8, so
    // the next frame must return to 0.6 and not keep the earlier fit.
    t.text = "Flush";
    h.Advance(1);
    EXPECT_FLOAT_EQ(h.app().drawList().items.at(0).text.lineHeight, 0.6f);
}

// An outline is the text again in the rim's colour, shifted round the
// anchor by the width, drawn before (under) the text itself.
TEST_F(Texts, AnOutlineDrawsTheRimUnderTheText) {
    Text& t = Make("-600", {1, 2});
    t.color = {1, 0.4f, 0.4f, 0.5f};
    std::vector<engine::DrawItem> items;
    t.AppendDraw(items);
    ASSERT_EQ(items.size(), 1u) << "no outline by default";

    t.outline = {0, 0, 0, 0.8f};
    t.outlineWidth = 0.05f;
    // AppendDraw adds to the list it is given, so the item from the first call has to go.
    items.clear();
    t.AppendDraw(items);
    // Eight copies for the rim and then the text itself.
    ASSERT_EQ(items.size(), 9u);
    // All four start at the anchor (1, 2), so they move only if some copy lies on that side of it.
    float left = 1, right = 1, low = 2, high = 2;
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        const engine::TextDraw& rim = items[i].text;
        EXPECT_EQ(rim.utf8, "-600");
        EXPECT_FLOAT_EQ(rim.color.r, 0);
        // The outline's alpha times the text's: 0.8 * 0.5 = 0.4.
        EXPECT_FLOAT_EQ(rim.color.a, 0.4f) << "faded with the text";
        EXPECT_NEAR(std::hypot(rim.anchor.x - 1, rim.anchor.y - 2), 0.05f, 1e-5);
        left = std::min(left, rim.anchor.x);
        right = std::max(right, rim.anchor.x);
        low = std::min(low, rim.anchor.y);
        high = std::max(high, rim.anchor.y);
    }
    // Twice the outline width in both directions. As every copy lies 0.05 from the anchor, this
    // needs copies straight left, right, below and above.
    EXPECT_NEAR(right - left, 0.1f, 1e-5);
    EXPECT_NEAR(high - low, 0.1f, 1e-5);
    // The last item is drawn over the others and must keep the text's own colour and place.
    const engine::TextDraw& top = items.back().text;
    EXPECT_FLOAT_EQ(top.color.r, 1);
    EXPECT_FLOAT_EQ(top.anchor.x, 1);
    EXPECT_FLOAT_EQ(top.anchor.y, 2);
}

}  // namespace
