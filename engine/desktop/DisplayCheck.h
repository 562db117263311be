#pragma once

#include <stdexcept>

namespace engine {

// There is no screen to show a window on.
class NoDisplayError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Call before SDL's video starts. Unless SDL_VIDEODRIVER picks drivers by
// hand, lets SDL try only the display servers the environment names (x11
// for DISPLAY, wayland for WAYLAND_DISPLAY), so that a server that is not
// there is not looked for, and its library prints nothing. True when it
// limited them: SDL's video then failing to start means no display.
bool ChooseVideoDrivers();

// Throws NoDisplayError when SDL, left to choose, found no screen and fell
// back to its offscreen or dummy video driver: a window there would run
// unseen. Asking for one of them in SDL_VIDEODRIVER is allowed (tests,
// benchmarks). Needs SDL's video started.
void RequireDisplay();

}  // namespace engine
