#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/tools/forge/PixelTools.h"
#include "tools/forge/Buttons.h"
#include "tools/forge/Icons.h"

namespace forge {
namespace {

using test::At;
using test::Distance;
using test::Pixel;

double CaptionWidth(const std::string& text, double size, Weight weight) {
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    Context cr(cairo_create(s.get()));
    UseFont(cr.get(), size, weight);
    return TextWidth(cr.get(), text.c_str());
}

// Every caption the quick-choice panel can write: display names of the back,
// middle and front rows joined by " - " (a front row of three cards is at
// most three of a kind).
TEST(CaptionTest, QuickChoiceButtonHoldsEveryCaption) {
    const char* rows[] = {
        "High Card", "Pair",       "Two Pair",       "Three Of A Kind", "Straight",
        "Flush",     "Full House", "Four Of A Kind", "Straight Flush",  "Royal Straight Flush"};
    const char* fronts[] = {"High Card", "Pair", "Three Of A Kind"};
    const Box area = kQuickCaptionArea;
    double longest = 0;
    for (const char* back : rows) {
        for (const char* middle : rows) {
            for (const char* front : fronts) {
                const std::string caption = std::string(back) + " - " + middle + " - " + front;
                longest = std::max(longest, CaptionWidth(caption, 14, Weight::Regular));
            }
        }
    }
    EXPECT_LE(longest, area.w);
    EXPECT_LE(CaptionWidth("Royal Straight Flush - Straight Flush - Three Of A Kind", 15,
                           Weight::Regular),
              area.w);
    // The area lies on the button's face, inside its rim.
    EXPECT_GE(area.x, 12);
    EXPECT_LE(area.Right(), kQuickButtonWidth - 12);
    EXPECT_GE(area.h, 15 * 1.4);
}

// The scene writes each table's stake into the strip: it must hold the
// widest, "10.000", in bold at a readable size, with nothing drawn over it.
TEST(CaptionTest, TableButtonsLeaveAStripForTheStake) {
    const Box strip = kTableCaptionStrip;
    const char* stakes[] = {"10",  "100",  "500", "2.000", "10.000", "100K",
                            "10M", "100M", "2B",  "50B",   "200B"};
    for (const char* stake : stakes) {
        EXPECT_LE(CaptionWidth(stake, 22, Weight::Bold), strip.w - 16) << stake;
    }
    EXPECT_GE(strip.h, 28);
    for (int table = 0; table < kTableCount; ++table) {
        Surface s = Render(TableButton(table));
        const Pixel middle =
            At(s.get(), static_cast<int>(strip.CenterX()), static_cast<int>(strip.CenterY()));
        int spoiled = 0;
        for (int y = static_cast<int>(strip.y) + 3; y < strip.Bottom() - 3; ++y) {
            for (int x = static_cast<int>(strip.x) + 6; x < strip.Right() - 6; ++x) {
                spoiled += Distance(At(s.get(), x, y), middle) > 0.06;
            }
        }
        EXPECT_EQ(spoiled, 0) << "table " << table;
    }
}

// Tables tell apart by their chips: eleven colours, none close to another,
// each on its own button.
TEST(LookAlikeTest, ElevenTablesHaveElevenChipColours) {
    for (int a = 0; a < kTableCount; ++a) {
        for (int b = a + 1; b < kTableCount; ++b) {
            EXPECT_GT(Distance(ChipColor(a), ChipColor(b)), 0.2) << a << " and " << b;
        }
    }
    for (int table = 0; table < kTableCount; ++table) {
        Surface s = Render(TableButton(table));
        // The top chip's edge between two stripes (chips: radius 20, centre
        // x 110, y 50 less 4 per chip beneath).
        const double cy = 50 - (table / 2) * 4;
        const Pixel edge = At(s.get(), static_cast<int>(110 + std::cos(M_PI / 6) * 16.8),
                              static_cast<int>(cy + std::sin(M_PI / 6) * 16.8));
        EXPECT_LT(Distance(edge, ChipColor(table)), 0.08) << "table " << table;
    }
}

// A symbol's pixels, fitted to their own bounding box and sampled on a 32 x 32
// grid, so symbols of any size compare by shape.
using Mask = std::vector<char>;

Mask ShapeOf(cairo_surface_t* s, double cx, double cy, double radius,
             const std::function<bool(Pixel)>& on) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    auto inside = [&](int x, int y) {
        return std::hypot(x - cx, y - cy) < radius && on(At(s, x, y));
    };
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (inside(x, y)) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        }
    }
    Mask m(32 * 32, 0);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (inside(x, y)) {
                m[(y - y0) * 32 / (y1 - y0 + 1) * 32 + (x - x0) * 32 / (x1 - x0 + 1)] = 1;
            }
        }
    }
    return m;
}

// Shared share of two shapes: 1 for the same shape, 0 for shapes apart.
double Overlap(const Mask& a, const Mask& b) {
    int both = 0, either = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either ? static_cast<double>(both) / either : 1;
}

Mask SymbolOf(const NamedSymbol& s) {
    Surface picture = Render(IconButton(s.symbol));
    const bool small = s.symbol == Symbol::Close;  // 64 px, the 88 px button scaled
    const double k = small ? 64.0 / 88 : 1;
    return ShapeOf(picture.get(), 44 * k, 43 * k, 32 * k,
                   [](Pixel p) { return p.a > 0.9 && p.r > 0.9 && p.g > 0.9 && p.b > 0.9; });
}

// The history button sits beside the daily reward's waiting clock on the
// menu: its symbol must not be a clock.
TEST(LookAlikeTest, HistoryButtonIsNoClock) {
    Surface badge = Render(WaitingBadge());
    const Mask clock = ShapeOf(badge.get(), 24, 24, 24, [](Pixel p) {
        return p.a > 0.5 && Distance(p, palette::kNavy) < 0.25;
    });
    for (const NamedSymbol& s : IconButtons()) {
        if (s.symbol == Symbol::History) {
            EXPECT_LT(Overlap(SymbolOf(s), clock), 0.4);
        }
    }
}

TEST(LookAlikeTest, RoundButtonsShowDifferentSymbols) {
    const std::vector<NamedSymbol>& all = IconButtons();
    std::vector<Mask> shapes;
    for (const NamedSymbol& s : all) {
        shapes.push_back(SymbolOf(s));
    }
    for (size_t a = 0; a < all.size(); ++a) {
        for (size_t b = a + 1; b < all.size(); ++b) {
            EXPECT_LT(Overlap(shapes[a], shapes[b]), 0.8) << all[a].name << " and " << all[b].name;
        }
    }
}

}  // namespace
}  // namespace forge
