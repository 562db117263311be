/*
 * Paints the table backgrounds, their small icons and the menu background with Cairo. Table does
 * the work for both table sizes: Background runs it as it is and BackgroundIcon runs it scaled
 * down, so an icon shows the same table. Layers are laid from the bottom up: gradient, grain, suit
 * print on some styles, then rim and emblem. The menu picture reuses the grain and the print under
 * a glow of its own.
 */
#include "tools/forge/Backgrounds.h"

#include <cmath>
#include <cstdint>

#include "tools/forge/Style.h"
#include "tools/forge/Suits.h"

namespace forge {

namespace {

struct Felt {
    Rgb centre;
    Rgb edge;
};

constexpr Felt kFelts[kBackgroundCount] = {
    {Hex(0x2E8A57), Hex(0x0F3D26)},
    {Hex(0x2D6FA8), Hex(0x0E2A47)},
    {Hex(0xA23445), Hex(0x3E0E17)},
    {Hex(0x5B3C8F), Hex(0x1D1233)},
};

// Fixed-seed generator so the felt grain repeats byte for byte.
std::uint32_t Next(std::uint32_t& s) {
    // The state is updated in place and must not start at zero, because shifts and XORs of zero
    // give zero for ever.
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

// Fine grain of the cloth: a translucent noise tile repeated over the picture.
// A small tile reads the same as full-size noise and keeps the PNG compact.
void Grain(cairo_t* cr, std::uint32_t seed) {
    const int w = 128, h = 128;
    Surface noise(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    unsigned char* data = cairo_image_surface_get_data(noise.get());
    const int stride = cairo_image_surface_get_stride(noise.get());
    for (int y = 0; y < h; ++y) {
        // Rows are reached through the stride Cairo reports, which is in bytes and may be more
        // than the width needs.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            // Alpha runs from 0 to 21 of 255, about 8 percent at most. An alpha of 10 gives
            // 0x0A0A0A0A for white and 0x0A000000 for black.
            const std::uint32_t a = Next(seed) % 22;
            const std::uint32_t v = (Next(seed) & 1) ? a : 0;  // premultiplied white or black
            row[x] = (a << 24) | (v << 16) | (v << 8) | v;
        }
    }
    // Cairo has to be told that the pixels were written directly, or it may go on using stale
    // contents.
    cairo_surface_mark_dirty(noise.get());
    cairo_set_source_surface(cr, noise.get(), 0, 0);
    // The repeat mode belongs to the source pattern just created, so it is set after the source;
    // without it the noise would cover one 128 by 128 corner.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    cairo_paint(cr);
}

// Faint suit pattern printed into the cloth.
void SuitPrint(cairo_t* cr, int w, int h, double alpha) {
    int n = 0;
    for (int y = 40; y < h; y += 90) {
        // Every other row is shifted by half the 120 spacing: y = 40 starts at x 30, y = 130 at x
        // 90, y = 220 at 30 again. The suit counter runs on across rows.
        for (int x = (y / 90 % 2) * 60 + 30; x < w; x += 120) {
            SuitPath(cr, static_cast<SuitShape>(n++ % 4), x, y, 34);
        }
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    // All suits are filled as one path, so the faint alpha is applied once even where shapes
    // overlap.
    cairo_fill(cr);
}

void Table(cairo_t* cr, int style) {
    const double w = kBackgroundWidth, h = kBackgroundHeight;
    const Felt f = kFelts[style % kBackgroundCount];
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h * 0.45, 40, w / 2, h / 2, w * 0.7);
    cairo_pattern_add_color_stop_rgb(p, 0, f.centre.r, f.centre.g, f.centre.b);
    cairo_pattern_add_color_stop_rgb(p, 1, f.edge.r, f.edge.g, f.edge.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // Adding the style gives each table its own grain.
    Grain(cr, 0x9E3779B9u + style);
    if (style == 1 || style == 3) {
        SuitPrint(cr, static_cast<int>(w), static_cast<int>(h), 0.035);
    }
    // The table's rim: a wide oval, gold line inside a darker band.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w * 0.44, h * 0.38);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restored before stroking, so the rim has the same width all round although the oval was made
    // by uneven scaling.
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
    cairo_set_line_width(cr, 18);
    // Keeping the path lets the 3-unit gold line run down the middle of the 18-unit band, with 7.5
    // units of dark on each side.
    cairo_stroke_preserve(cr);
    SetColor(cr, palette::kGold, 0.55);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Centre emblem: the four suits on a ring.
    cairo_arc(cr, w / 2, h / 2, 46, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.06);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.15);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Up, right, down and left of the centre, in the order of the SuitShape values 0 to 3.
    const double off[4][2] = {{0, -20}, {20, 0}, {0, 20}, {-20, 0}};
    for (int i = 0; i < 4; ++i) {
        SuitPath(cr, static_cast<SuitShape>(i), w / 2 + off[i][0], h / 2 + off[i][1], 20);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.16);
        cairo_fill(cr);
    }
}

}  // namespace

std::string BackgroundName(int style) {
    return "background_" + std::to_string(style);
}
std::string BackgroundIconName(int style) {
    return "background_icon_" + std::to_string(style);
}

Picture Background(int style) {
    return {kBackgroundWidth, kBackgroundHeight, [style](cairo_t* cr) { Table(cr, style); }};
}

Picture BackgroundIcon(int style) {
    return {kBackgroundIconWidth, kBackgroundIconHeight, [style](cairo_t* cr) {
                const double w = kBackgroundIconWidth, h = kBackgroundIconHeight;
                cairo_save(cr);
                // No frame of its own: the list's cover and selected rim say
                // which table is chosen.
                RoundedRect(cr, 0, 0, w, h);
                cairo_clip(cr);
                // The clip is set in icon units first; from here on Table can draw in full-size
                // coordinates. Both axes are scaled separately, so the whole table fits whatever
                // the icon's proportions.
                cairo_scale(cr, w / kBackgroundWidth, h / kBackgroundHeight);
                Table(cr, style);
                cairo_restore(cr);
            }};
}

Picture MenuBackground() {
    return {kBackgroundWidth, kBackgroundHeight, [](cairo_t* cr) {
                const double w = kBackgroundWidth, h = kBackgroundHeight;
                cairo_pattern_t* p =
                    cairo_pattern_create_radial(w / 2, h * 0.35, 60, w / 2, h / 2, w * 0.75);
                cairo_pattern_add_color_stop_rgb(p, 0, 0.2, 0.27, 0.48);
                cairo_pattern_add_color_stop_rgb(p, 1, 0.05, 0.07, 0.14);
                cairo_set_source(cr, p);
                cairo_paint(cr);
                cairo_pattern_destroy(p);
                Grain(cr, 0x1234567u);
                SuitPrint(cr, kBackgroundWidth, kBackgroundHeight, 0.04);
                // Light from above.
                cairo_pattern_t* glow = cairo_pattern_create_linear(0, 0, 0, h * 0.5);
                cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.9, 0.6, 0.12);
                // Both stops share one colour, so just the opacity fades, from 0.12 at the top to
                // 0 at half height. Below that the last stop carries on, and painting the whole
                // picture leaves the lower half as it was.
                cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.6, 0);
                cairo_set_source(cr, glow);
                cairo_paint(cr);
                cairo_pattern_destroy(glow);
            }};
}

}  // namespace forge
