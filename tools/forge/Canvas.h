#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

namespace forge {

// Owning handles for Cairo objects, so every early return releases them.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// Draws into a context whose user space is the picture's pixel grid.
using Painter = std::function<void(cairo_t*)>;

// A picture recipe: its pixel size and how to paint it on a transparent canvas.
struct Picture {
    int width = 0;
    int height = 0;
    Painter paint;
};

// Paints a picture onto a fresh ARGB surface of its size.
Surface Render(const Picture& picture);

// Writes a surface as PNG; false when the file cannot be written.
bool WritePng(cairo_surface_t* surface, const std::string& path);

// Drops Cairo's and fontconfig's process-wide font caches. Call once at the very
// end, after every surface is gone, so leak checkers see a clean exit.
void ReleaseFontCaches();

}  // namespace forge
