/*
 * Narrows SDL's choice of video driver before video starts and checks afterwards which driver it
 * settled on; a non-empty SDL_VIDEODRIVER switches both steps off.
 */
#include "engine/desktop/DisplayCheck.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace engine {

bool ChooseVideoDrivers() {
    auto named = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value != nullptr && *value != '\0';
    };
    if (named("SDL_VIDEODRIVER")) {
        return false;
    }
    // SDL's own order: X11 first.
    std::string drivers;
    if (named("DISPLAY")) {
        drivers = "x11";
    }
    if (named("WAYLAND_DISPLAY")) {
        // With both variables set the hint reads "x11,wayland", which SDL tries from left to
        // right.
        drivers += drivers.empty() ? "wayland" : ",wayland";
    }
    if (drivers.empty()) {
        return false;  // SDL finds nothing and says so (RequireDisplay)
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    return true;
}

void RequireDisplay() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked != nullptr && *asked != '\0') {
        return;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL gives null while no video driver is started; that becomes an empty name and counts as no
    // display.
    const std::string_view name = driver != nullptr ? driver : "";
    if (name.empty() || name == "offscreen" || name == "dummy") {
        throw NoDisplayError("no display (SDL found only its \"" + std::string(name) +
                             "\" video driver)");
    }
}

}  // namespace engine
