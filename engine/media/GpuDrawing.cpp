#include "engine/media/GpuDrawing.h"

#include <SDL.h>

#ifdef NUX_HAVE_X11
#include <X11/Xlib.h>
#endif

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

bool Truthy(const char* value) {
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0 &&
           std::strcmp(value, "false") != 0;
}

// An X server hands its clients a graphics card through DRI (Mesa) or the
// card maker's own GLX; a server without either (Xvfb, VNC) has none to give.
// Built without Xlib, there is no asking: OpenGL is tried.
bool XServerHasGpu() {
#ifndef NUX_HAVE_X11
    return true;
#else
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    bool gpu = false;
    for (const char* name : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        gpu = gpu || XQueryExtension(display, name, &opcode, &event, &error);
    }
    XCloseDisplay(display);
    return gpu;
#endif
}

// A render node is what a Wayland client draws on a card with.
bool HasRenderNode() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool GpuDrawingLikely() {
    if (Truthy(std::getenv("LIBGL_ALWAYS_SOFTWARE"))) {
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "dummy") == 0 ||
        std::strcmp(driver, "offscreen") == 0) {
        return false;
    }
    if (std::strcmp(driver, "x11") == 0) {
        return XServerHasGpu();
    }
    if (std::strcmp(driver, "wayland") == 0) {
        return HasRenderNode();
    }
    return true;  // a console driver (KMS) draws on the card itself
}

bool IsSoftwareGlRenderer(std::string_view glRenderer) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (glRenderer.find(name) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
