/*
 * Paints the double-headed court figure of a playing card with cairo, one bust drawn twice.
 * DrawCourt builds the stepped outline of both halves, clips to it, then runs Bust once upright
 * and once turned by half a circle. Bust layers held item, robe, head and headwear, each painting
 * over the ones before, so their order is part of the picture. Most coordinates are fractions of
 * the half-card box, while line widths and a few radii are fixed. Shapes share one cairo context,
 * and each fill or stroke must use up its path before the next begins.
 */
#include "tools/forge/CourtFigures.h"

#include <algorithm>
#include <cmath>

namespace forge {

namespace {

// Head placement inside the half-card box, as fractions of its height.
constexpr double kHeadY = 0.45;
// With the centre at 0.45 h, the face runs from 0.23 h to 0.67 h. That leaves room for the
// headwear above and ends just over the collar line at 0.72 h. Head and Headwear both derive their
// positions from these two values, so they move together.
constexpr double kHeadR = 0.22;

// Any rank other than 8 or 9 gets the king's white, so no rank is rejected here.
Rgb HairColor(int rank) {
    switch (rank) {
        case 8:
            return Hex(0x6B3F1F);  // Jack: brown
        case 9:
            return Hex(0xA8522A);  // Queen: auburn
        default:
            return Hex(0xE9E4DA);  // King: white
    }
}

// Strokes the current path in ink and clears it. The ink stays set as the source colour, so a
// caller wanting another colour must set it again.
void Stroke(cairo_t* cr, double width) {
    SetColor(cr, palette::kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The fill has to keep the path, because Stroke outlines the same shape and then clears it. The
// outline goes on second so that the fill does not cover its inner half.
void FillStroke(cairo_t* cr, Rgb fill, double width = 1.4) {
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    Stroke(cr, width);
}

// Held item, drawn behind the bust: King a sword, Queen a flower, Jack a halberd.
void Item(cairo_t* cr, int rank, double w, double h) {
    // The robe is painted afterwards and hides whatever reaches below the shoulder line.
    if (rank == 10) {
        cairo_rectangle(cr, w * 0.8, h * 0.05, w * 0.06, h * 0.72);
        FillStroke(cr, Hex(0xDDE3EA));
        cairo_rectangle(cr, w * 0.72, h * 0.74, w * 0.22, h * 0.05);
        FillStroke(cr, palette::kGold);
    } else if (rank == 9) {
        cairo_move_to(cr, w * 0.18, h * 0.95);
        cairo_line_to(cr, w * 0.18, h * 0.4);
        Stroke(cr, 2);
        for (int i = 0; i < 5; ++i) {
            // Five petals stand 72 degrees apart, on a ring of radius 6 around the head of the
            // stem. These sizes are fixed and do not grow with the box.
            const double a = i * 2 * M_PI / 5;
            cairo_arc(cr, w * 0.18 + std::cos(a) * 6, h * 0.36 + std::sin(a) * 6, 4.5, 0, 2 * M_PI);
            FillStroke(cr, palette::kRed, 1);
        }
        // Drawn after the petals to cover the place where they meet.
        cairo_arc(cr, w * 0.18, h * 0.36, 3.5, 0, 2 * M_PI);
        FillStroke(cr, palette::kGold, 1);
    } else {
        cairo_move_to(cr, w * 0.84, h * 0.98);
        cairo_line_to(cr, w * 0.84, h * 0.08);
        Stroke(cr, 2.5);
        cairo_move_to(cr, w * 0.84, h * 0.06);
        // The curve bulges to the right of the shaft, and closing the path runs back up along the
        // shaft from 0.3 h to 0.06 h.
        cairo_curve_to(cr, w * 0.99, h * 0.12, w * 0.99, h * 0.26, w * 0.84, h * 0.3);
        cairo_close_path(cr);
        FillStroke(cr, Hex(0xDDE3EA));
    }
}

// Starts and ends on the bottom edge of the box, so the robes of the two halves meet at the middle
// line.
void Robe(cairo_t* cr, SuitShape suit, SuitInks inks, double w, double h) {
    const Rgb robe = CourtColor(suit, inks);
    cairo_move_to(cr, w * 0.03, h);
    cairo_line_to(cr, w * 0.06, h * 0.84);
    cairo_curve_to(cr, w * 0.1, h * 0.76, w * 0.2, h * 0.74, w * 0.34, h * 0.72);
    cairo_line_to(cr, w * 0.66, h * 0.72);
    cairo_curve_to(cr, w * 0.8, h * 0.74, w * 0.9, h * 0.76, w * 0.94, h * 0.84);
    cairo_line_to(cr, w * 0.97, h);
    cairo_close_path(cr);
    FillStroke(cr, robe);
    // Gold collar and a centre band with the suit.
    cairo_move_to(cr, w * 0.32, h * 0.72);
    // The straight closing edge lies on the robe's neckline at 0.72 h, between x 0.32 w and 0.68
    // w.
    cairo_curve_to(cr, w * 0.4, h * 0.8, w * 0.6, h * 0.8, w * 0.68, h * 0.72);
    cairo_close_path(cr);
    FillStroke(cr, palette::kGold);
    // From 0.79 h the band is 0.21 h tall, so it ends exactly at the bottom of the box.
    cairo_rectangle(cr, w * 0.4, h * 0.79, w * 0.2, h * 0.21);
    FillStroke(cr, palette::kPaper);
    DrawSuit(cr, suit, w * 0.5, h * 0.9, h * 0.15, false, inks);
    // Stripes of trim on the shoulders.
    for (int side = -1; side <= 1; side += 2) {
        // Side -1 gives x = 0.2 w and side 1 gives 0.8 w. The feet move out by another 0.04 w, to
        // 0.16 w and 0.84 w, which makes the stripes mirror each other.
        const double x = w * (0.5 + side * 0.3);
        cairo_move_to(cr, x, h * 0.7);
        cairo_line_to(cr, x + side * w * 0.04, h);
        SetColor(cr, palette::kGold);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// Works from the back to the front: long hair, neck, face, beard, forehead hair, then the
// features. Distances are multiples of the face radius r from the face centre, with y growing
// downwards.
void Head(cairo_t* cr, int rank, double w, double h) {
    const double cx = w * 0.5, cy = h * kHeadY, r = h * kHeadR;
    const Rgb hair = HairColor(rank);
    if (rank == 9) {
        // Long hair falls behind the shoulders.
        cairo_move_to(cr, cx - r * 1.25, h * 0.7);
        cairo_curve_to(cr, cx - r * 1.5, cy - r, cx + r * 1.5, cy - r, cx + r * 1.25, h * 0.7);
        cairo_close_path(cr);
        FillStroke(cr, hair);
    }
    // The neck spans about 0.60 h to 0.74 h. The face drawn next covers its top, and its foot
    // overlaps the collar, which Robe has already painted.
    cairo_rectangle(cr, cx - r * 0.35, cy + r * 0.7, r * 0.7, r * 0.6);
    FillStroke(cr, palette::kSkin1);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    FillStroke(cr, palette::kSkin1);
    if (rank == 10) {
        // Beard and moustache.
        // Starts below the eyes so the king still looks out.
        cairo_move_to(cr, cx - r * 0.97, cy + r * 0.25);
        // The outer edge dips to about 1.26 r below the face centre, past the chin at 1 r. The
        // second curve returns at about 0.55 r, just under the mouth, whose lowest point is near
        // 0.53 r. Both ends lie on the face circle, as 0.97 and 0.25 squared add up to about 1.
        cairo_curve_to(cr, cx - r * 0.9, cy + r * 1.6, cx + r * 0.9, cy + r * 1.6, cx + r * 0.97,
                       cy + r * 0.25);
        cairo_curve_to(cr, cx + r * 0.5, cy + r * 0.65, cx - r * 0.5, cy + r * 0.65, cx - r * 0.97,
                       cy + r * 0.25);
        cairo_close_path(cr);
        FillStroke(cr, hair);
    }
    // Hair on the forehead.
    cairo_arc(cr, cx, cy, r, M_PI * 1.05, M_PI * 1.95);
    // The arc passes over the top of the head and this curve returns as the hairline. It ends at
    // (-0.99 r, -0.15 r), almost where the arc began, so the closing edge is tiny.
    cairo_curve_to(cr, cx + r * 0.5, cy - r * 0.55, cx - r * 0.5, cy - r * 0.55, cx - r * 0.99,
                   cy - r * 0.15);
    cairo_close_path(cr);
    FillStroke(cr, rank == 10 ? hair : HairColor(rank));
    // Eyes, brows and mouth.
    SetColor(cr, palette::kInk);
    for (int side = -1; side <= 1; side += 2) {
        // The eyes need ink as the source. It is set before the loop, and Stroke leaves it set for
        // the second eye.
        cairo_arc(cr, cx + side * r * 0.38, cy + r * 0.02, r * 0.1, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_move_to(cr, cx + side * r * 0.55, cy - r * 0.22);
        cairo_line_to(cr, cx + side * r * 0.2, cy - r * 0.2);
        Stroke(cr, 1.2);
    }
    cairo_move_to(cr, cx - r * 0.25, cy + r * 0.45);
    cairo_curve_to(cr, cx - r * 0.1, cy + r * 0.55, cx + r * 0.1, cy + r * 0.55, cx + r * 0.25,
                   cy + r * 0.45);
    // Stroke would force ink here, so the mouth sets its own colour to let the queen's be red.
    SetColor(cr, rank == 9 ? palette::kRed : palette::kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Cheeks.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, cx + side * r * 0.6, cy + r * 0.35, r * 0.16, 0, 2 * M_PI);
        // The tint is translucent and goes on last, so skin and beard show through it.
        SetColor(cr, palette::kRed, 0.25);
        cairo_fill(cr);
    }
}

// Measures from the top of the face circle, at 0.45 h - 0.22 h = 0.23 h. Positive offsets reach
// down over the forehead and negative ones rise above the head.
void Headwear(cairo_t* cr, int rank, double w, double h) {
    const double r = h * kHeadR;
    const double cx = w * 0.5, top = h * kHeadY - r;
    if (rank == 10) {
        // Crown with three points and jewels.
        cairo_move_to(cr, cx - r * 0.95, top + r * 0.25);
        cairo_line_to(cr, cx - r * 1.0, top - r * 0.6);
        cairo_line_to(cr, cx - r * 0.5, top - r * 0.15);
        // The middle point is the tallest, at 0.23 h - 0.75 * 0.22 h = 0.065 h, which still lies
        // inside the box that DrawCourt clips to.
        cairo_line_to(cr, cx, top - r * 0.75);
        cairo_line_to(cr, cx + r * 0.5, top - r * 0.15);
        cairo_line_to(cr, cx + r * 1.0, top - r * 0.6);
        cairo_line_to(cr, cx + r * 0.95, top + r * 0.25);
        cairo_close_path(cr);
        FillStroke(cr, palette::kGold);
        for (int i = -1; i <= 1; ++i) {
            // The outer jewels sit below the two notches: their tops reach 0.12 r above the line,
            // while the notches stop at 0.15 r.
            cairo_arc(cr, cx + i * r * 0.5, top, r * 0.12, 0, 2 * M_PI);
            SetColor(cr, i == 0 ? palette::kRed : Hex(0x2B4C8C));
            cairo_fill(cr);
        }
    } else if (rank == 9) {
        // Tiara with rounded points.
        cairo_move_to(cr, cx - r * 0.8, top + r * 0.3);
        cairo_curve_to(cr, cx - r * 0.7, top - r * 0.4, cx - r * 0.3, top - r * 0.2, cx,
                       top - r * 0.6);
        cairo_curve_to(cr, cx + r * 0.3, top - r * 0.2, cx + r * 0.7, top - r * 0.4, cx + r * 0.8,
                       top + r * 0.3);
        cairo_close_path(cr);
        FillStroke(cr, palette::kGold);
        cairo_arc(cr, cx, top - r * 0.1, r * 0.14, 0, 2 * M_PI);
        SetColor(cr, palette::kRed);
        cairo_fill(cr);
    } else {
        // Jack's cap with a feather.
        cairo_move_to(cr, cx - r * 1.1, top + r * 0.35);
        cairo_curve_to(cr, cx - r * 1.0, top - r * 0.7, cx + r * 1.0, top - r * 0.7, cx + r * 1.1,
                       top + r * 0.35);
        cairo_close_path(cr);
        FillStroke(cr, palette::kRed);
        // Painted over the cap to hide its lower edge, since the band spans 0.15 r to 0.45 r and
        // the cap ends at 0.35 r.
        cairo_rectangle(cr, cx - r * 1.1, top + r * 0.15, r * 2.2, r * 0.3);
        FillStroke(cr, palette::kGold);
        cairo_move_to(cr, cx + r * 0.6, top - r * 0.1);
        cairo_curve_to(cr, cx + r * 1.4, top - r * 1.1, cx + r * 1.9, top - r * 0.6, cx + r * 2.0,
                       top - r * 0.9);
        // Ends where the feather began, so the outline is complete without closing the path.
        cairo_curve_to(cr, cx + r * 1.7, top - r * 0.2, cx + r * 1.2, top, cx + r * 0.6,
                       top - r * 0.1);
        FillStroke(cr, palette::kGreen, 1);
    }
}

// Upper half: the figure down to the middle line, in a box of w by h.
void Bust(cairo_t* cr, int rank, SuitShape suit, SuitInks inks, double w, double h) {
    Item(cr, rank, w, h);
    Robe(cr, suit, inks, w, h);
    Head(cr, rank, w, h);
    Headwear(cr, rank, w, h);
    // The corner symbol goes on last so that no part of the figure can cover it.
    DrawSuit(cr, suit, w * 0.12, h * 0.12, h * 0.16, false, inks);
}

}  // namespace

// Only spades and diamonds change in the four-colour deck. Clubs and hearts fall through to the
// switch and keep one robe colour in both decks.
Rgb CourtColor(SuitShape suit, SuitInks inks) {
    if (inks == SuitInks::FourColour && suit == SuitShape::Spade) {
        return Hex(0x25283A);
    }
    if (inks == SuitInks::FourColour && suit == SuitShape::Diamond) {
        return Hex(0x2F6BD0);
    }
    switch (suit) {
        case SuitShape::Spade:
            return Hex(0x2B4C8C);
        case SuitShape::Club:
            return Hex(0x2E7D4F);
        case SuitShape::Diamond:
            return Hex(0xE0901E);
        case SuitShape::Heart:
            return Hex(0xC62839);
    }
    // Reached only by a value outside the four named suits.
    return palette::kGray;
}

namespace {

// The frame: the upper box and its turned copy, joined where they meet in the
// middle, as one outline with softened corners.
void FramePath(cairo_t* cr, Box upper, double cardW, double cardH) {
    // The turned copy of x is cardW - x, so its left edge is lx. With a card 200 wide and a box
    // from 30 to 150, the copy runs from 50 to 170. The box must end at half the card height, or
    // the copy would not meet it at mid.
    const double lx = cardW - upper.Right(), mid = upper.Bottom();
    const double pts[8][2] = {{upper.x, upper.y},
                              {upper.Right(), upper.y},
                              {upper.Right(), mid},
                              {cardW - upper.x, mid},
                              {cardW - upper.x, cardH - upper.y},
                              {lx, cardH - upper.y},
                              {lx, mid},
                              {upper.x, mid}};
    const double r = 6;
    cairo_new_sub_path(cr);
    for (int i = 0; i < 8; ++i) {
        const double* p = pts[i];
        // Adding 7 modulo 8 steps back by one and wraps corner 0 to corner 7 without a negative
        // index.
        const double* prev = pts[(i + 7) % 8];
        const double* next = pts[(i + 1) % 8];
        const double inX = prev[0] - p[0], inY = prev[1] - p[1];
        const double outX = next[0] - p[0], outY = next[1] - p[1];
        const double inLen = std::hypot(inX, inY), outLen = std::hypot(outX, outY);
        // A corner uses at most half of each side, so two neighbours cannot overlap: a side of 8
        // gives 4 instead of 6. The directions are divided by the side lengths, so neighbouring
        // corners must not coincide.
        const double a = std::min(r, inLen / 2), b = std::min(r, outLen / 2);
        const double x0 = p[0] + inX / inLen * a, y0 = p[1] + inY / inLen * a;
        const double x1 = p[0] + outX / outLen * b, y1 = p[1] + outY / outLen * b;
        if (i == 0) {
            cairo_move_to(cr, x0, y0);
        } else {
            cairo_line_to(cr, x0, y0);
        }
        // Both control points sit on the corner itself, which pulls the curve close to it. Closing
        // the path later adds the side from corner 7 back to corner 0.
        cairo_curve_to(cr, p[0], p[1], p[0], p[1], x1, y1);
    }
    cairo_close_path(cr);
}

}  // namespace

void DrawCourt(cairo_t* cr, int rank, SuitShape suit, Box upper, double cardW, double cardH,
               SuitInks inks) {
    cairo_save(cr);
    FramePath(cr, upper, cardW, cardH);
    SetColor(cr, Mix(CourtColor(suit, inks), palette::kPaper, 0.84));
    cairo_fill_preserve(cr);
    // The clip keeps the path for the stroke and holds for everything drawn until the last
    // restore. It also cuts off the outer half of the border, leaving 1 of its 2 units visible.
    cairo_clip_preserve(cr);
    SetColor(cr, SuitColor(suit, inks));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int half = 0; half < 2; ++half) {
        cairo_save(cr);
        if (half == 1) {
            // Together these map (x, y) to (cardW - x, cardH - y), a half turn about the card's
            // centre. The translation must come first, since the rotation then turns about the
            // moved origin.
            cairo_translate(cr, cardW, cardH);
            cairo_rotate(cr, M_PI);
        }
        cairo_rectangle(cr, upper.x, upper.y, upper.w, upper.h);
        // This clip narrows the frame's clip to one half. It belongs to the inner save, so the
        // restore lifts it before the other half is drawn.
        cairo_clip(cr);
        // Bust expects its box to start at the origin.
        cairo_translate(cr, upper.x, upper.y);
        Bust(cr, rank, suit, inks, upper.w, upper.h);
        cairo_restore(cr);
    }
    // Divider between the two heads, where the halves meet.
    cairo_move_to(cr, upper.x, upper.Bottom());
    // Spans the joint from the box's left edge to the turned copy's right edge, and comes after
    // both busts so that neither covers it.
    cairo_line_to(cr, cardW - upper.x, upper.Bottom());
    SetColor(cr, SuitColor(suit, inks));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace forge
