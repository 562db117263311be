#pragma once

#include <stdexcept>

namespace engine {

// There is no screen to show a window on.
class NoDisplayError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws NoDisplayError when SDL, left to choose, found no screen and fell
// back to its offscreen or dummy video driver: a window there would run
// unseen. Asking for one of them in SDL_VIDEODRIVER is allowed (tests,
// benchmarks). Needs SDL's video started.
void RequireDisplay();

}  // namespace engine
