#pragma once

#include <SDL.h>

namespace engine {

// Whether something manages the window's display: a window manager on X11
// (one that announces itself the standard way, _NET_SUPPORTING_WM_CHECK), or
// any other video system, whose compositor always does. Full screen is asked
// of the window manager; with none there (a bare X server, a kiosk), nobody
// answers, the window keeps its size and place while SDL believes otherwise,
// and the picture and the pointer part ways.
bool DisplayHasWindowManager(SDL_Window* window);

}  // namespace engine
