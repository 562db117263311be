/*
 * Draws the small state pictures: placement marks, result badges, sound and hint buttons, the
 * sliding switch and the card focus rim. The round buttons start with Disc for the body and then
 * lay a white or gold symbol over it. Tick, Speaker and LightBulb set no colour of their own, so
 * the caller must choose one first. Pictures that replace or cover each other share one canvas
 * size and one centre, which keeps the symbol from jumping when the state changes.
 */
#include "tools/forge/Marks.h"

#include <cmath>

#include "tools/forge/CardFaces.h"
#include "tools/forge/Style.h"

namespace forge {

namespace {

// The shadow is the same circle 2 px lower. The white ring is centred on the edge and reaches r +
// 1.5, so a caller has to leave about 2 px around the disc, as ConfirmMark does with r 27 in a 64
// px square.
void Disc(cairo_t* cr, double cx, double cy, double r, Rgb base) {
    cairo_arc(cr, cx, cy + 2, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    FillVertical(cr, cy - r, cy + r, Mix(base, palette::kWhite, 0.2),
                 Mix(base, palette::kInk, 0.2));
    // The ring is stroked on the circle still in place from the fill; a new path between the two
    // would lose it.
    SetColor(cr, palette::kWhite);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The three points hang on s: with centre (32, 31) and s 28 the line runs from (18, 31) through
// about (28.6, 41.6) to (47.4, 19.8).
void Tick(cairo_t* cr, double cx, double cy, double s, double width) {
    cairo_move_to(cr, cx - s * 0.5, cy);
    cairo_line_to(cr, cx - s * 0.12, cy + s * 0.38);
    cairo_line_to(cr, cx + s * 0.55, cy - s * 0.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Speaker(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.45, cy - s * 0.15);
    cairo_line_to(cr, cx - s * 0.22, cy - s * 0.15);
    cairo_line_to(cr, cx + s * 0.05, cy - s * 0.4);
    cairo_line_to(cr, cx + s * 0.05, cy + s * 0.4);
    cairo_line_to(cr, cx - s * 0.22, cy + s * 0.15);
    cairo_line_to(cr, cx - s * 0.45, cy + s * 0.15);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A light bulb for the quick choices (they are hints), white on a disc.
void LightBulb(cairo_t* cr, double cx, double cy) {
    cairo_new_path(cr);
    // The arc goes clockwise over the top, from lower left to lower right, and leaves about 100
    // degrees open below. The lines that follow close that gap into the neck, so the start and end
    // angles must stay mirrored.
    cairo_arc(cr, cx, cy - 6, 15, M_PI * 0.78, M_PI * 2.22);
    cairo_line_to(cr, cx + 7, cy + 13);
    cairo_line_to(cr, cx - 7, cy + 13);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 7, cy + 16, 14, 4);
    cairo_rectangle(cr, cx - 5, cy + 22, 10, 3);
    cairo_fill(cr);
}

}  // namespace

Picture ConfirmMark(bool right) {
    return {64, 64, [right](cairo_t* cr) {
                Disc(cr, 32, 31, 27, right ? palette::kGreen : palette::kRed);
                SetColor(cr, palette::kWhite);
                if (right) {
                    Tick(cr, 32, 31, 28, 6);
                } else {
                    cairo_move_to(cr, 22, 21);
                    cairo_line_to(cr, 42, 41);
                    cairo_move_to(cr, 42, 21);
                    cairo_line_to(cr, 22, 41);
                    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                    cairo_set_line_width(cr, 6);
                    cairo_stroke(cr);
                }
            }};
}

Picture WinLose(bool win) {
    return {200, 84, [win](cairo_t* cr) {
                const Rgb base = win ? Hex(0xE0A21A) : Hex(0x5E6678);
                // A ribbon with folded ends.
                for (int side = -1; side <= 1; side += 2) {
                    // With side -1 and then 1, one set of points draws both tails: x is 12 and
                    // 188, the tips are at 2 and 198, and the notch is cut in between. They go
                    // down before the pill and in a darker shade, so they seem to lie behind it.
                    const double x = 100 + side * 88;
                    cairo_move_to(cr, x, 30);
                    cairo_line_to(cr, x + side * 10, 30);
                    cairo_line_to(cr, x + side * 4, 47);
                    cairo_line_to(cr, x + side * 10, 64);
                    cairo_line_to(cr, x, 64);
                    cairo_close_path(cr);
                    SetColor(cr, Mix(base, palette::kInk, 0.35));
                    cairo_fill(cr);
                }
                Pill(cr, 14, 22, 172, 50, base, kRadius);
                SetColor(cr, palette::kWhite);
                TextCentered(cr, win ? "WIN" : "LOSE", 100, 46, 30, 130);
                if (win) {
                    for (int i = -1; i <= 1; ++i) {
                        // The stars stand at x 74, 100 and 126. The middle one is larger and 4 px
                        // higher, with its top at y 1, just inside the picture.
                        StarPath(cr, 100 + i * 26, 12 + std::abs(i) * 4, i == 0 ? 11 : 8);
                        SetColor(cr, palette::kGold);
                        cairo_fill_preserve(cr);
                        SetColor(cr, palette::kGoldDark);
                        cairo_set_line_width(cr, 1.5);
                        cairo_stroke(cr);
                    }
                }
            }};
}

Picture SoundImage(bool on) {
    return {88, 88, [on](cairo_t* cr) {
                Disc(cr, 44, 42, 38, on ? palette::kBlue : palette::kGray);
                SetColor(cr, palette::kWhite);
                Speaker(cr, 40, 42, 44);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_width(cr, 4);
                if (on) {
                    for (int i = 1; i <= 2; ++i) {
                        // The waves have radii 15 and 22 and open 45 degrees up and down to the
                        // right. Each is stroked on its own, because a second arc on the same path
                        // would be joined to the end of the first by a line.
                        cairo_arc(cr, 44, 42, 8 + i * 7, -M_PI / 4, M_PI / 4);
                        cairo_stroke(cr);
                    }
                } else {
                    cairo_move_to(cr, 51, 34);
                    cairo_line_to(cr, 65, 50);
                    cairo_move_to(cr, 65, 34);
                    cairo_line_to(cr, 51, 50);
                    cairo_stroke(cr);
                }
            }};
}

Picture SwitchTrack(bool on) {
    return {128, 52, [on](cairo_t* cr) {
                // The corner radius is half the height of 46, so the ends are half circles. The
                // darker shade is at the top in both states, which makes the track look sunken.
                RoundedRect(cr, 2, 2, 124, 46, 23);
                FillVertical(cr, 2, 48, on ? Hex(0x2E8C48) : Hex(0x4A5064),
                             on ? Hex(0x4CC46C) : Hex(0x6B7286));
                SetColor(cr, palette::kInk, 0.5);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }};
}

Picture SwitchKnob() {
    return {48, 48, [](cairo_t* cr) {
                cairo_arc(cr, 24, 26, 20, 0, 2 * M_PI);
                cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
                cairo_fill(cr);
                cairo_arc(cr, 24, 23, 20, 0, 2 * M_PI);
                // The shading runs from 3 to 43, the top and bottom of the circle at y 23 with
                // radius 20. The shadow 3 px below ends at 46, inside the 48 px canvas.
                FillVertical(cr, 3, 43, palette::kWhite, Hex(0xD5D9E2));
                SetColor(cr, palette::kGray);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }};
}

// Drawn like the master sound button: off a grey disc with the bulb struck
// through, on a blue one with the bulb lit (drawn over the off picture).
Picture CheckBox() {
    return {88, 88, [](cairo_t* cr) {
                Disc(cr, 44, 42, 38, palette::kGray);
                SetColor(cr, palette::kWhite, 0.85);
                LightBulb(cr, 44, 40);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_move_to(cr, 26, 24);
                cairo_line_to(cr, 62, 60);
                SetColor(cr, Mix(palette::kGray, palette::kInk, 0.3));
                cairo_set_line_width(cr, 8);
                // The strike is drawn twice on one kept path: 8 px dark, then 4 px white. This
                // leaves 2 px of dark on either side, which parts the line from the white bulb.
                cairo_stroke_preserve(cr);
                SetColor(cr, palette::kWhite);
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
            }};
}

Picture CheckMark() {
    return {88, 88, [](cairo_t* cr) {
                // Disc and bulb have the same centre and size as in CheckBox, because this picture
                // lies over that one; a shift would let the gray disc show at the rim.
                Disc(cr, 44, 42, 38, palette::kBlue);
                SetColor(cr, palette::kGold);
                LightBulb(cr, 44, 40);
                // Rays: the hint is lit.
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_width(cr, 3);
                for (int i = -2; i <= 2; ++i) {
                    // The five rays fan out from straight up in steps of 0.55 radians. They start
                    // from (44, 34), the centre of the glass, whose radius is 15, so a ray from 21
                    // to 27 leaves a gap of 6.
                    const double a = -M_PI / 2 + i * 0.55;
                    cairo_move_to(cr, 44 + std::cos(a) * 21, 34 + std::sin(a) * 21);
                    cairo_line_to(cr, 44 + std::cos(a) * 27, 34 + std::sin(a) * 27);
                }
                cairo_stroke(cr);
            }};
}

Picture CardFocusRim() {
    constexpr int m = kFocusMargin;
    return {kCardWidth + 2 * m, kCardHeight + 2 * m, [](cairo_t* cr) {
                // Centred on the card's edge line: half the solid line lies
                // over the card's rim, the glow outside it.
                const double inset = m - 3;
                // With a margin of 14 the outline starts at 11, 3 px outside the card on each
                // side. The corner radius grows by the same 3, which keeps the gap even round the
                // corners.
                RoundedRect(cr, inset, inset, kCardWidth + 6, kCardHeight + 6, kRadius + 3);
                StrokeGoldRim(cr, 22, 10);
                cairo_new_path(cr);
            }};
}

}  // namespace forge
