/*
 * Paints the card backs: a paper card, a coloured panel with one of four patterns clipped to it, a
 * gold frame and a medallion in the middle. PaintCardBack does the work at a requested size and
 * CardBack wraps it as a full-size Picture. Measures are given for a full-size card and multiplied
 * by k, the ratio of widths, with lower limits where a thumbnail would lose its detail. The
 * pattern helpers draw past the panel's edges and rely on the clip that PaintCardBack sets before
 * calling them.
 */
#include "tools/forge/CardBacks.h"

#include <algorithm>
#include <cmath>

#include "tools/forge/CardFaces.h"
#include "tools/forge/Style.h"

namespace forge {

namespace {

struct BackColors {
    Rgb base;
    Rgb pattern;
};

// The order must match the switch in PaintCardBack, which picks the pattern by the same index.
constexpr BackColors kBackColors[kCardBackCount] = {
    {Hex(0xB3202F), Hex(0xE2505D)},
    {Hex(0x1F4F96), Hex(0x4C82D0)},
    {Hex(0x1D7345), Hex(0x49A86F)},
    {Hex(0x5B2E91), Hex(0x8B5CC7)},
};

// Pattern pitch and line width shrink with the card, but less than it, so a
// thumbnail keeps a pattern the eye can still resolve.
struct Detail {
    double pitch, line;
};

Detail DetailFor(double k) {
    const double d = std::max(k, 0.75);
    return {12 * d, 2 * d};
}

void Lattice(cairo_t* cr, double w, double h, Rgb c, Detail d) {
    SetColor(cr, c);
    cairo_set_line_width(cr, d.line);
    // Starting at -h lets the slanted lines reach the left part of the card too, since a line
    // moves h to the side on its way down.
    for (double x = -h; x < w + h; x += d.pitch) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + h, h);
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h, 0);
    }
    cairo_stroke(cr);
}

void Diamonds(cairo_t* cr, double w, double h, Rgb c, Detail d) {
    SetColor(cr, c);
    cairo_set_line_width(cr, d.line);
    // A diamond reaches the corners once r is (w + h) / 2, so running to w + h covers the whole
    // card with room to spare.
    for (double r = d.pitch * 2 / 3; r < w + h; r += d.pitch) {
        cairo_move_to(cr, w / 2, h / 2 - r);
        cairo_line_to(cr, w / 2 + r, h / 2);
        cairo_line_to(cr, w / 2, h / 2 + r);
        cairo_line_to(cr, w / 2 - r, h / 2);
        cairo_close_path(cr);
    }
    cairo_stroke(cr);
}

void Rings(cairo_t* cr, double w, double h, Rgb c, Detail d) {
    SetColor(cr, c);
    cairo_set_line_width(cr, d.line);
    const double step = d.pitch * 4 / 3;
    for (int row = 0; row * step <= h + step; ++row) {
        const double y = row * step;
        // Odd rows move left by half a step, so their rings sit between those above. At pitch 12
        // the step is 16 and the ring radius 6.
        const double shift = (row % 2) * step / 2;
        for (double x = -shift; x <= w + step; x += step) {
            // Without a new sub path, a line would link each ring to the one before.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, step * 0.375, 0, 2 * M_PI);
        }
    }
    cairo_stroke(cr);
}

void Sunburst(cairo_t* cr, double w, double h, Rgb c) {
    SetColor(cr, c);
    const double r = w + h;
    // Steps over every second of 36 ten-degree sectors, which leaves 18 rays with the base colour
    // between them. Their length w + h carries them past the corners.
    for (int i = 0; i < 36; i += 2) {
        const double a0 = i * M_PI / 18, a1 = (i + 1) * M_PI / 18;
        cairo_move_to(cr, w / 2, h / 2);
        cairo_line_to(cr, w / 2 + std::cos(a0) * r, h / 2 + std::sin(a0) * r);
        cairo_line_to(cr, w / 2 + std::cos(a1) * r, h / 2 + std::sin(a1) * r);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

// Gold medallion with the four suits, the same on every back; k scales it.
void Medallion(cairo_t* cr, double cx, double cy, Rgb base, double k) {
    cairo_arc(cr, cx, cy, 34 * k, 0, 2 * M_PI);
    SetColor(cr, base);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::kGold);
    cairo_set_line_width(cr, 4 * k);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 27 * k, 0, 2 * M_PI);
    cairo_set_line_width(cr, std::max(1.0, 1.5 * k));
    cairo_stroke(cr);
    const SuitShape suits[4] = {SuitShape::Spade, SuitShape::Heart, SuitShape::Club,
                                SuitShape::Diamond};
    const double off[4][2] = {{0, -12}, {12, 0}, {0, 12}, {-12, 0}};
    for (int i = 0; i < 4; ++i) {
        SuitPath(cr, suits[i], cx + off[i][0] * k, cy + off[i][1] * k, 13 * k);
        SetColor(cr, palette::kGold);
        cairo_fill(cr);
    }
}

}  // namespace

std::string CardBackName(int style) {
    return "cardback_" + std::to_string(style);
}

void PaintCardBack(cairo_t* cr, int style, double w, double h) {
    // Only the width sets the scale, so h should keep the proportions of a full card.
    const double k = w / kCardWidth;
    const BackColors c = kBackColors[style % kCardBackCount];
    CardBody(cr, w, h, kRadius * std::max(k, 0.7));
    const double m = 9 * k;
    const Detail d = DetailFor(k);
    // The clip would otherwise stay on the context and cut off what is drawn later; the restore
    // after the pattern lifts it.
    cairo_save(cr);
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, (kRadius - 5) * k);
    SetColor(cr, c.base);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    switch (style % kCardBackCount) {
        case 0:
            Lattice(cr, w, h, c.pattern, d);
            break;
        case 1:
            Diamonds(cr, w, h, c.pattern, d);
            break;
        case 2:
            Rings(cr, w, h, c.pattern, d);
            break;
        default:
            Sunburst(cr, w, h, c.pattern);
            break;
    }
    cairo_restore(cr);
    RoundedRect(cr, m + 5 * k, m + 5 * k, w - 2 * m - 10 * k, h - 2 * m - 10 * k,
                (kRadius - 8) * k);
    SetColor(cr, palette::kGold);
    cairo_set_line_width(cr, std::max(1.2, 2 * k));
    cairo_stroke(cr);
    // Below k = 0.7 the medallion stops shrinking and takes a larger share of the card, so its
    // suits stay readable.
    Medallion(cr, w / 2, h / 2, c.base, std::max(k, 0.7));
}

Picture CardBack(int style) {
    return {kCardWidth, kCardHeight,
            [style](cairo_t* cr) { PaintCardBack(cr, style, kCardWidth, kCardHeight); }};
}

}  // namespace forge
