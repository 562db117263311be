/*
 * Listens on a second X connection for changes among the root window's children; Drain sorts what
 * has arrived into the two id lists and needs open() to be true.
 */
#include "tests/engine/desktop/MapWatch.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace engine::testing {
namespace {

Display* AsDisplay(void* p) {
    return static_cast<Display*>(p);
}

}  // namespace

MapWatch::MapWatch() : display_(XOpenDisplay(nullptr)) {
    if (display_ != nullptr) {
        XSelectInput(AsDisplay(display_), DefaultRootWindow(AsDisplay(display_)),
                     SubstructureNotifyMask);
        // Makes the server take in the event selection before the constructor returns, so a window
        // mapped right afterwards is not missed.
        XSync(AsDisplay(display_), False);
    }
}

MapWatch::~MapWatch() {
    if (display_ != nullptr) {
        XCloseDisplay(AsDisplay(display_));
    }
}

void MapWatch::Drain() {
    Display* d = AsDisplay(display_);
    XSync(d, False);
    while (XPending(d) > 0) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify) {
            mapped.push_back(e.xmap.window);
        } else if (e.type == DestroyNotify) {
            destroyed.push_back(e.xdestroywindow.window);
        }
    }
}

unsigned long XWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version before filling the struct, so it must be set first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return 0;
    }
    return info.info.x11.window;
}

}  // namespace engine::testing
