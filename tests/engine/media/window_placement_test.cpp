/*
 * Checks FitWindow with a table: each row gives a wanted size and a usable area, and the
 * parameterized test expects one exact rectangle back, reported under the row's name.
 */
#include "engine/media/WindowPlacement.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct FitCase {
    const char* name;
    int width, height;
    ScreenRect usable;
    ScreenRect placed;
};

// A 1920x1080 screen with a 32-point panel on top, and a small laptop's.
constexpr ScreenRect kDesktop{0, 32, 1920, 1048};
constexpr ScreenRect kLaptop{0, 0, 1366, 740};

// Centring adds half the spare room to the area's corner: 32 + (1048 - 720) / 2 = 196. The 480x270
// minimum wins over a smaller area, and the window then starts at that area's corner.
const FitCase kFits[] = {
    {"FitsAndIsCentred", 1280, 720, kDesktop, {320, 196, 1280, 720}},
    {"HugeIsCutToTheArea", 16384, 16384, kDesktop, {0, 32, 1920, 1048}},
    {"EachSideOnItsOwn", 1600, 900, kLaptop, {0, 0, 1366, 740}},
    {"WideOnly", 4000, 600, kLaptop, {0, 70, 1366, 600}},
    {"NeverBelowTheMinimum", 100, 50, kDesktop, {720, 421, 480, 270}},
    {"AreaSmallerThanTheMinimum", 1280, 720, {10, 20, 400, 200}, {10, 20, 480, 270}},
    {"SecondScreenOffset", 800, 600, {1920, 0, 1280, 1024}, {2160, 212, 800, 600}},
};

class FitWindowTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitWindowTest, OpensInsideTheUsableArea) {
    const FitCase& c = GetParam();
    EXPECT_EQ(FitWindow(c.width, c.height, c.usable), c.placed);
}

INSTANTIATE_TEST_SUITE_P(Cases, FitWindowTest, ::testing::ValuesIn(kFits),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace engine
