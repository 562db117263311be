#pragma once

#include <optional>

namespace engine {

// A rectangle on the desktop, in window points.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// Smallest window the table stays readable in.
inline constexpr int kMinimumWindowWidth = 480;
inline constexpr int kMinimumWindowHeight = 270;

// Where a window of the wanted size opens on a display whose usable area
// (without the desktop's panels) is `usable`: each side cut down to fit the
// area, but never below the minimum, and centred in the area. A size the
// area cannot hold even at the minimum opens at the minimum, at the area's
// corner.
ScreenRect FitWindow(int width, int height, const ScreenRect& usable);

// The usable area of the display a new window opens on; nothing on a video
// driver with no real screen (dummy, offscreen), whose made-up display says
// nothing about where a window fits.
std::optional<ScreenRect> UsableDisplayArea();

}  // namespace engine
