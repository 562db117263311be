/*
 * Feeds lists of sizes to a ShelfPacker and checks the rules its rectangles must keep, not the
 * exact layout it chooses. Each placement is tested against the page edges and the placements
 * before it, so by the end every pair has been compared once. The number of placements is checked
 * last.
 */
#include "engine/media/ShelfPacker.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

bool Overlap(const PageRect& a, const PageRect& b, int gap) {
    // The gap widens the test, so rectangles exactly a gap apart do not overlap: one ending at 102
    // and one starting at 104 pass with a gap of 2.
    return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap &&
           b.y < a.y + a.h + gap;
}

struct PackCase {
    const char* name;
    int page;
    int gap;
    std::vector<std::pair<int, int>> sizes;
    int expectedPlaced;
    friend void PrintTo(const PackCase& c, std::ostream* os) { *os << c.name; }
};

class ShelfPackerTest : public ::testing::TestWithParam<PackCase> {};

// Every placed rectangle lies inside the page, keeps the gap from the page edge
// and from every other one; what does not fit is refused, not squeezed.
TEST_P(ShelfPackerTest, PlacesInsideWithoutOverlap) {
    const PackCase& c = GetParam();
    ShelfPacker packer(c.page, c.gap);
    std::vector<PageRect> placed;
    for (const auto& [w, h] : c.sizes) {
        // An empty result is a refusal and no failure by itself; the final count tells whether it
        // was expected.
        if (const auto r = packer.Place(w, h)) {
            EXPECT_EQ(r->w, w);
            EXPECT_EQ(r->h, h);
            EXPECT_GE(r->x, c.gap);
            EXPECT_GE(r->y, c.gap);
            EXPECT_LE(r->x + r->w + c.gap, c.page);
            EXPECT_LE(r->y + r->h + c.gap, c.page);
            for (const PageRect& other : placed) {
                EXPECT_FALSE(Overlap(*r, other, c.gap))
                    << r->x << "," << r->y << " vs " << other.x << "," << other.y;
            }
            placed.push_back(*r);
        }
    }
    EXPECT_EQ(static_cast<int>(placed.size()), c.expectedPlaced);
}

std::vector<std::pair<int, int>> Cards(int n) {
    return std::vector<std::pair<int, int>>(n, {100, 140});
}

// The limits are exact: with a gap of 1 on both sides a width of 254 fills a page of 256, and 255
// is refused. Without a gap four squares of 50 use up the page of 100, leaving no room for even a
// 1x1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShelfPackerTest,
    ::testing::Values(
        // 1024 / (100 + 2) = 10 per shelf (with the leading gap), 1024 / 142 = 7 shelves.
        PackCase{"cardsFillAPage", 1024, 2, Cards(80), 70},
        PackCase{"mixedHeights", 256, 1, {{50, 10}, {50, 60}, {50, 20}, {200, 30}, {10, 10}}, 5},
        PackCase{"tooWide", 256, 1, {{255, 10}, {254, 10}}, 1},
        PackCase{"tooTall", 256, 1, {{10, 300}}, 0},
        PackCase{"emptySizes", 256, 1, {{0, 10}, {10, 0}, {-5, 5}}, 0},
        PackCase{"exactFitNoGap", 100, 0, {{50, 50}, {50, 50}, {50, 50}, {50, 50}, {1, 1}}, 4}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace engine
