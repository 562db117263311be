/*
 * Drawing helpers on a Cairo context: path builders, fills and strokes, and text placed by
 * measured extents. Path builders append to the current path, so a caller builds a shape and then
 * fills or strokes it. FillVertical and StrokeGoldRim keep that path for a further pass, while
 * Shadow and Pill use it up. Colour, line width and font mostly stay set on the context after a
 * call.
 */
#include "tools/forge/Style.h"

#include <algorithm>
#include <cmath>

namespace forge {

void SetColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void StrokeGoldRim(cairo_t* cr, double glow, double line) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, palette::kGold, 0.35);
    cairo_set_line_width(cr, glow);
    cairo_stroke_preserve(cr);
    SetColor(cr, palette::kGold);
    cairo_set_line_width(cr, line);
    cairo_stroke_preserve(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Capped at half the shorter side so opposite corners cannot overlap: a 100 x 20 box with
    // radius 12 gets 10.
    const double r = std::min({radius, w / 2, h / 2});
    // Without a new sub-path, the first arc would be joined by a line to any earlier current
    // point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference, so the gradient stays the current source after this.
    cairo_pattern_destroy(p);
}

void Shadow(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // A few widening translucent layers read as a soft shadow without a blur pass.
    for (int i = 4; i >= 1; --i) {
        // Layers run from 3 px wider on each side (i = 4) to the box's own size (i = 1), all
        // shifted 2 px down; where all four overlap, the black reaches about 25%.
        RoundedRect(cr, x - i + 1, y - i + 3, w + 2 * i - 2, h + 2 * i - 2, radius + i);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.07);
        cairo_fill(cr);
    }
}

void UseFont(cairo_t* cr, double size, Weight weight, const char* family) {
    cairo_select_font_face(
        cr, family, CAIRO_FONT_SLANT_NORMAL,
        weight == Weight::Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double TextWidth(cairo_t* cr, const char* text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // The advance, not the ink width, so trailing spaces count; set the font first.
    return e.x_advance;
}

void TextCentered(cairo_t* cr, const char* text, double cx, double cy, double size, double maxWidth,
                  Weight weight) {
    UseFont(cr, size, weight);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    if (e.width > maxWidth && e.width > 0) {
        UseFont(cr, size * maxWidth / e.width, weight);
        cairo_text_extents(cr, text, &e);
    }
    // Centre on the capital height, not the ink, so captions with and without
    // descenders sit on the same line.
    cairo_text_extents_t cap;
    cairo_text_extents(cr, "H", &cap);
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - cap.height / 2 - cap.y_bearing);
    cairo_show_text(cr, text);
}

void TextFillBox(cairo_t* cr, const char* text, Box box, const char* family) {
    cairo_save(cr);
    UseFont(cr, 100, Weight::Bold, family);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // Blank text has no ink, and the scales below would divide by zero.
    if (e.width <= 0 || e.height <= 0) {
        cairo_restore(cr);
        return;
    }
    const double sy = box.h / e.height;
    // Ink 120 x 75 in a 30 x 30 box gives sy 0.4 but sx 0.25, since 48 px would overflow.
    const double sx = std::min(sy, box.w / e.width);
    cairo_translate(cr, box.CenterX() - (e.x_bearing + e.width / 2) * sx, box.y - e.y_bearing * sy);
    cairo_scale(cr, sx, sy);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, text);
    // Restoring resets transform and font but not the path, so the fill still sees the scaled
    // glyphs.
    cairo_restore(cr);
    cairo_fill(cr);
}

void TextLeft(cairo_t* cr, const char* text, double x, double cy, double size, Weight weight) {
    UseFont(cr, size, weight);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    // Uses the font's metrics, not the text's, so all strings of one size share a baseline.
    cairo_move_to(cr, x, cy + (fe.ascent - fe.descent) / 2);
    cairo_show_text(cr, text);
}

void StarPath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = (i % 2) ? r * 0.45 : r;
        cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
}

void Pill(cairo_t* cr, double x, double y, double w, double h, Rgb base, double radius) {
    Shadow(cr, x, y, w, h, radius);
    RoundedRect(cr, x, y, w, h, radius);
    // The kept path is outlined by the stroke below, which then clears it before the shine.
    FillVertical(cr, y, y + h, Mix(base, palette::kWhite, 0.18), Mix(base, palette::kInk, 0.25));
    SetColor(cr, Mix(base, palette::kInk, 0.45));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Shine on the upper half.
    RoundedRect(cr, x + 4, y + 3, w - 8, h * 0.42, std::max(2.0, radius - 4));
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_fill(cr);
}

}  // namespace forge
