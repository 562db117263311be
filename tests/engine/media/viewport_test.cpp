/*
 * Checks by worked numbers how a 16:9 view is fitted into a drawable area, how world points map to
 * pixels and back, and how window points scale to drawable pixels. The tables cover one step each.
 * The last test chains them the way a click travels: from window point to drawable pixel, then
 * through the viewport and camera to a world point.
 */
#include "engine/media/Viewport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Values such as 80/9 have no exact float, so results are compared within a thousandth of a pixel
// or unit.
constexpr float kTol = 1e-3f;

struct FitCase {
    // The name labels the case in test names and, through PrintTo, in failure messages.
    const char* name;
    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
    Vec2 drawable;
    Viewport expected;
};

class FitViewportTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitViewportTest, KeepsDesignAspectCentred) {
    const FitCase& c = GetParam();
    const Viewport v = FitViewport(c.drawable, 16.0f / 9.0f);
    EXPECT_NEAR(v.x, c.expected.x, kTol);
    EXPECT_NEAR(v.y, c.expected.y, kTol);
    EXPECT_NEAR(v.width, c.expected.width, kTol);
    EXPECT_NEAR(v.height, c.expected.height, kTol);
}

// The view takes the full size on the tighter axis and is centred on the other. For 1024x768 the
// height is 1024 * 9 / 16 = 576, leaving bars of (768 - 576) / 2 = 96. For 2520x1080 the width is
// 1080 * 16 / 9 = 1920, leaving 300 on each side. Portrait gives 405 high and (1280 - 405) / 2 =
// 437.5. A zero-sized drawable must give zeros, not the result of a division by zero.
INSTANTIATE_TEST_SUITE_P(Shapes, FitViewportTest,
                         ::testing::Values(FitCase{"wide16x9", {1280, 720}, {0, 0, 1280, 720}},
                                           FitCase{"hidpi16x9", {2560, 1440}, {0, 0, 2560, 1440}},
                                           FitCase{"classic4x3", {1024, 768}, {0, 96, 1024, 576}},
                                           FitCase{
                                               "ultrawide21x9", {2520, 1080}, {300, 0, 1920, 1080}},
                                           FitCase{"portrait", {720, 1280}, {0, 437.5f, 720, 405}},
                                           FitCase{"zeroSize", {0, 0}, {0, 0, 0, 0}}),
                         [](const auto& tested) { return std::string(tested.param.name); });

struct MapCase {
    const char* name;
    friend void PrintTo(const MapCase& c, std::ostream* os) { *os << c.name; }
    Vec2 drawable;
    Vec2 world;
    Vec2 pixel;
};

class WorldPixelTest : public ::testing::TestWithParam<MapCase> {};

// Camera size 5: the view is 10 units tall and 17.78 wide whatever the window.
TEST_P(WorldPixelTest, MapsBothWays) {
    const MapCase& c = GetParam();
    const Camera camera;
    const Viewport v = FitViewport(c.drawable, camera.designAspect);
    const Vec2 p = WorldToPixel(v, camera, c.world);
    EXPECT_NEAR(p.x, c.pixel.x, kTol);
    EXPECT_NEAR(p.y, c.pixel.y, kTol);
    // Starts from the expected pixel and not from p, so an error made the same way in both
    // directions cannot cancel out.
    const Vec2 w = PixelToWorld(v, camera, c.pixel);
    EXPECT_NEAR(w.x, c.world.x, kTol);
    EXPECT_NEAR(w.y, c.world.y, kTol);
}

// At 720 pixels tall a unit is 720 / 10 = 72 pixels, so (1, 1) lands at 640 + 72 and 360 - 72:
// world y grows upwards, pixel y downwards. Points outside the view are not clamped; at 4:3, y = 6
// gives 384 - 6 * 57.6 = 38.4, inside the top bar.
INSTANTIATE_TEST_SUITE_P(
    Shapes, WorldPixelTest,
    ::testing::Values(MapCase{"centre16x9", {1280, 720}, {0, 0}, {640, 360}},
                      MapCase{"topLeft16x9", {1280, 720}, {-80.0f / 9.0f, 5}, {0, 0}},
                      MapCase{"bottomRight16x9", {1280, 720}, {80.0f / 9.0f, -5}, {1280, 720}},
                      MapCase{"upIsUp16x9", {1280, 720}, {1, 1}, {712, 288}},
                      // 4:3 has bars of 96 pixels above and below; 57.6 pixels per unit.
                      MapCase{"centre4x3", {1024, 768}, {0, 0}, {512, 384}},
                      MapCase{"viewTop4x3", {1024, 768}, {0, 5}, {512, 96}},
                      MapCase{"intoTheBar4x3", {1024, 768}, {0, 6}, {512, 38.4f}},
                      // 21:9 has bars of 300 pixels left and right; 108 pixels per unit.
                      MapCase{"viewLeft21x9", {2520, 1080}, {-80.0f / 9.0f, 0}, {300, 540}},
                      MapCase{"oneUnitRight21x9", {2520, 1080}, {1, 0}, {1368, 540}},
                      MapCase{"hidpiOneUnit", {2560, 1440}, {1, -1}, {1424, 864}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(WorldPixelTest, FollowsCameraCentreAndSize) {
    Camera camera;
    camera.center = {2, -1};
    camera.size = 2.5f;  // zoomed in: 144 pixels per unit at 720 pixels tall
    const Viewport v = FitViewport({1280, 720}, camera.designAspect);
    // The point (3, 0) is one unit right of and one above the camera centre, hence 144 pixels on
    // each axis.
    const Vec2 p = WorldToPixel(v, camera, {3, 0});
    EXPECT_NEAR(p.x, 640 + 144, kTol);
    EXPECT_NEAR(p.y, 360 - 144, kTol);
    const Vec2 w = PixelToWorld(v, camera, {640, 360});
    EXPECT_NEAR(w.x, 2, kTol);
    EXPECT_NEAR(w.y, -1, kTol);
}

struct HidpiCase {
    const char* name;
    friend void PrintTo(const HidpiCase& c, std::ostream* os) { *os << c.name; }
    // The position to convert; windowPoints is the size of the window in the same units. Both are
    // Vec2, so swapping them would still compile.
    Vec2 windowPoint;
    Vec2 windowPoints;
    Vec2 drawable;
    Vec2 expected;
};

class WindowToDrawableTest : public ::testing::TestWithParam<HidpiCase> {};

TEST_P(WindowToDrawableTest, ScalesPointsToPixels) {
    const HidpiCase& c = GetParam();
    const Vec2 p = WindowToDrawable(c.windowPoint, c.windowPoints, c.drawable);
    EXPECT_NEAR(p.x, c.expected.x, kTol);
    EXPECT_NEAR(p.y, c.expected.y, kTol);
}

// Each axis is scaled by drawable size over window size: 1920 / 1280 = 1.5 turns 640 into 960.
// With a window size of zero there is no ratio, and the point must come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Scales, WindowToDrawableTest,
    ::testing::Values(HidpiCase{"sameScale", {100, 50}, {1280, 720}, {1280, 720}, {100, 50}},
                      HidpiCase{"doubleScale", {100, 50}, {1280, 720}, {2560, 1440}, {200, 100}},
                      HidpiCase{"oneAndHalf", {640, 360}, {1280, 720}, {1920, 1080}, {960, 540}},
                      HidpiCase{"noWindowYet", {10, 20}, {0, 0}, {0, 0}, {10, 20}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A click at a window point lands on the world point drawn there, HiDPI or not.
TEST(WindowToDrawableTest, ClickOnHidpiHitsDrawnPoint) {
    const Camera camera;
    const Vec2 drawable{2560, 1440};
    const Viewport v = FitViewport(drawable, camera.designAspect);
    const Vec2 drawn = WorldToPixel(v, camera, {2, 3});
    // The drawable is twice the window's size, so the drawn pixel (1568, 288) is clicked at window
    // point (784, 144).
    const Vec2 clickPoint{drawn.x / 2, drawn.y / 2};
    const Vec2 world = PixelToWorld(v, camera, WindowToDrawable(clickPoint, {1280, 720}, drawable));
    EXPECT_NEAR(world.x, 2, kTol);
    EXPECT_NEAR(world.y, 3, kTol);
}

}  // namespace
}  // namespace engine
