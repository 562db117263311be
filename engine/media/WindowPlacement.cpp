/*
 * Fits and centres a window in the free area of the first display, as SDL reports it. FitWindow is
 * pure arithmetic on the rectangle it is given, so it needs no display.
 */
#include "engine/media/WindowPlacement.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace engine {

ScreenRect FitWindow(int width, int height, const ScreenRect& usable) {
    ScreenRect placed;
    // The outer max wins: a usable width of 400 gives 480, and the offset of -40 below becomes 0.
    placed.width = std::max(kMinimumWindowWidth, std::min(width, usable.width));
    placed.height = std::max(kMinimumWindowHeight, std::min(height, usable.height));
    placed.x = usable.x + std::max(0, (usable.width - placed.width) / 2);
    placed.y = usable.y + std::max(0, (usable.height - placed.height) / 2);
    return placed;
}

std::optional<ScreenRect> UsableDisplayArea() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) == "dummy" ||
        std::string_view(driver) == "offscreen") {
        return std::nullopt;
    }
    SDL_Rect area{};
    // SDL returns nonzero on failure, so the full bounds are asked for only when the usable ones
    // fail.
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 && SDL_GetDisplayBounds(0, &area) != 0) {
        return std::nullopt;
    }
    if (area.w <= 0 || area.h <= 0) {
        return std::nullopt;
    }
    return ScreenRect{area.x, area.y, area.w, area.h};
}

}  // namespace engine
