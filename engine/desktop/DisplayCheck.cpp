#include "engine/desktop/DisplayCheck.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace engine {

void RequireDisplay() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked != nullptr && *asked != '\0') {
        return;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver != nullptr ? driver : "";
    if (name.empty() || name == "offscreen" || name == "dummy") {
        throw NoDisplayError("no display (SDL found only its \"" + std::string(name) +
                             "\" video driver)");
    }
}

}  // namespace engine
