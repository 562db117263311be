#include "engine/media/WindowManager.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(NUX_HAVE_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#define NUX_CHECK_X11 1
#endif

namespace engine {
namespace {

#ifdef NUX_CHECK_X11

int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

// The window a _NET_SUPPORTING_WM_CHECK property of `on` names, or 0.
Window CheckWindow(Display* display, Window on, Atom check) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window named = 0;
    if (XGetWindowProperty(display, on, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data != nullptr) {
        named = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data != nullptr) {
        XFree(data);
    }
    return named;
}

// The root names a window, and that window names itself: a window manager
// that left only its property behind names a window that is gone.
bool X11HasWindowManager(Display* display, Window root) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return false;
    }
    const Window child = CheckWindow(display, root, check);
    if (child == 0) {
        return false;
    }
    XSync(display, False);
    XErrorHandler previous = XSetErrorHandler(IgnoreXError);
    const Window self = CheckWindow(display, child, check);
    XSync(display, False);
    XSetErrorHandler(previous);
    return self == child;
}

#endif

}  // namespace

bool DisplayHasWindowManager(SDL_Window* window) {
#ifdef NUX_CHECK_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE &&
        info.subsystem == SDL_SYSWM_X11) {
        Display* display = info.info.x11.display;
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0) {
            return true;  // cannot tell: leave it to SDL
        }
        return X11HasWindowManager(display, attributes.root);
    }
#else
    (void)window;
#endif
    return true;
}

}  // namespace engine
