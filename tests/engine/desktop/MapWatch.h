#pragma once

#include <SDL.h>

#include <vector>

namespace engine::testing {

// Top-level windows mapped and destroyed on the X display, seen through a
// connection of its own. Kept apart from Xlib's macros, which clash with
// the engine's names.
class MapWatch {
  public:
    MapWatch();
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    bool open() const { return display_ != nullptr; }
    // Reads what the server has said so far.
    void Drain();

    std::vector<unsigned long> mapped, destroyed;  // X window ids

  private:
    void* display_;
};

// The X window of an SDL window; 0 when it has none.
unsigned long XWindowOf(SDL_Window* window);

}  // namespace engine::testing
