/*
 * Turns a Picture recipe into pixels on a Cairo surface, writes surfaces out as PNG files and
 * clears the font caches at the end of a run.
 */
#include "tools/forge/Canvas.h"

#include <fontconfig/fontconfig.h>

namespace forge {

Surface Render(const Picture& picture) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height));
    Context cr(cairo_create(surface.get()));
    // Same hints on every machine so the pixels (and the PNG bytes) repeat exactly.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr.get(), options);
    // The context keeps its own copy of the options, so this one can go at once.
    cairo_font_options_destroy(options);
    if (picture.paint) {
        picture.paint(cr.get());
    }
    cairo_surface_flush(surface.get());
    return surface;
}

bool WritePng(cairo_surface_t* surface, const std::string& path) {
    return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void ReleaseFontCaches() {
    // Cairo goes first, since its cached fonts still hold fontconfig objects that FcFini expects
    // to be released.
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace forge
