/*
 * Picks a suit's colour and builds its outline as a cairo path. DrawSuit moves the origin to the
 * symbol's centre, lets SuitPath scale one unit-box shape to size and add it to the current path,
 * then fills it in the colour from SuitColor. The outlines all run clockwise, which the winding
 * fill needs where parts of one symbol overlap.
 */
#include "tools/forge/Suits.h"

#include <cmath>

namespace forge {

Rgb SuitColor(SuitShape suit, SuitInks inks) {
    if (inks == SuitInks::FourColour) {
        switch (suit) {
            case SuitShape::Club:
                return palette::kClubGreen;
            case SuitShape::Diamond:
                return palette::kDiamondBlue;
            default:
                break;
        }
    }
    // Hearts and spades of a four-colour deck also arrive here, so they keep red and ink in both
    // modes.
    return (suit == SuitShape::Heart || suit == SuitShape::Diamond) ? palette::kRed : palette::kInk;
}

namespace {

// Shapes are drawn in a unit box: x in [-0.5, 0.5], y in [-0.5, 0.5], y downwards.

void Heart(cairo_t* cr) {
    cairo_move_to(cr, 0, 0.5);
    cairo_curve_to(cr, -0.12, 0.32, -0.5, 0.1, -0.5, -0.18);
    cairo_curve_to(cr, -0.5, -0.42, -0.32, -0.5, -0.24, -0.5);
    cairo_curve_to(cr, -0.1, -0.5, -0.02, -0.4, 0, -0.3);
    cairo_curve_to(cr, 0.02, -0.4, 0.1, -0.5, 0.24, -0.5);
    cairo_curve_to(cr, 0.32, -0.5, 0.5, -0.42, 0.5, -0.18);
    cairo_curve_to(cr, 0.5, 0.1, 0.12, 0.32, 0, 0.5);
    cairo_close_path(cr);
}

void Diamond(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.12, -0.3, 0.26, -0.14, 0.4, 0);
    cairo_curve_to(cr, 0.26, 0.14, 0.12, 0.3, 0, 0.5);
    cairo_curve_to(cr, -0.12, 0.3, -0.26, 0.14, -0.4, 0);
    cairo_curve_to(cr, -0.26, -0.14, -0.12, -0.3, 0, -0.5);
    cairo_close_path(cr);
}

// Flared stem shared by spade and club.
void Stem(cairo_t* cr) {
    // Clockwise like every other outline, so overlaps add up under the winding rule.
    cairo_move_to(cr, 0.03, 0.12);
    // The stem's top edge at y = 0.12 sits inside the spade, whose notch is at y = 0.24, so no gap
    // shows at the join.
    cairo_curve_to(cr, 0.04, 0.3, 0.1, 0.42, 0.2, 0.5);
    cairo_line_to(cr, -0.2, 0.5);
    cairo_curve_to(cr, -0.1, 0.42, -0.04, 0.3, -0.03, 0.12);
    cairo_close_path(cr);
}

void Spade(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.1, -0.32, 0.5, -0.14, 0.5, 0.12);
    cairo_curve_to(cr, 0.5, 0.32, 0.34, 0.4, 0.24, 0.4);
    cairo_curve_to(cr, 0.12, 0.4, 0.04, 0.32, 0, 0.24);
    cairo_curve_to(cr, -0.04, 0.32, -0.12, 0.4, -0.24, 0.4);
    cairo_curve_to(cr, -0.34, 0.4, -0.5, 0.32, -0.5, 0.12);
    cairo_curve_to(cr, -0.5, -0.14, -0.1, -0.32, 0, -0.5);
    cairo_close_path(cr);
    Stem(cr);
}

void Club(cairo_t* cr) {
    const double r = 0.215;
    // Without a new sub-path, cairo would join the current point to the start of the arc with a
    // straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -0.27, r, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -0.27, 0.09, r, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.27, 0.09, r, 0, 2 * M_PI);
    cairo_close_path(cr);
    // Fill the gap between the three lobes.
    cairo_move_to(cr, 0, -0.12);
    cairo_line_to(cr, 0.16, 0.1);
    cairo_line_to(cr, 0.05, 0.2);
    cairo_line_to(cr, -0.05, 0.2);
    cairo_line_to(cr, -0.16, 0.1);
    cairo_close_path(cr);
    Stem(cr);
}

}  // namespace

void SuitPath(cairo_t* cr, SuitShape suit, double cx, double cy, double size) {
    // Cairo's saved state leaves out the path, and points are transformed as they are added, so
    // the outline stays in place after the restore. size must not be 0, which cairo rejects as a
    // scale.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    switch (suit) {
        case SuitShape::Spade:
            Spade(cr);
            break;
        case SuitShape::Club:
            Club(cr);
            break;
        case SuitShape::Diamond:
            Diamond(cr);
            break;
        case SuitShape::Heart:
            Heart(cr);
            break;
    }
    cairo_restore(cr);
}

void DrawSuit(cairo_t* cr, SuitShape suit, double cx, double cy, double size, bool flipped,
              SuitInks inks) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (flipped) {
        // Half a turn about the symbol's own centre, since the translation came first: at cy = 100
        // and size = 40 a heart's tip moves from y = 120 to y = 80.
        cairo_rotate(cr, M_PI);
    }
    SuitPath(cr, suit, 0, 0, size);
    // Overlapping lobes of the club must not cancel out.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColor(cr, SuitColor(suit, inks));
    // Fills the whole current path and clears it, so the path should be empty when DrawSuit is
    // called.
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace forge
