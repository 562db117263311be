/*
 * Builds the pictures for dialogs: frames, panels, a dimming backdrop and tab icons. Each function
 * returns a Picture holding a size and a drawing function, and nothing is painted until that
 * function is called with a cairo context. The drawing functions capture their parameters by
 * value, because they run after the call that made them has returned.
 */
#include "tools/forge/Dialogs.h"

#include <cmath>

#include "tools/forge/Style.h"
#include "tools/forge/Suits.h"

namespace forge {

Picture DialogFrame(int width, int height) {
    return {width, height, [width, height](cairo_t* cr) {
                const double w = width, h = height;
                // The frame is inset by 8 on each side, which leaves a margin for the shadow and
                // the outer half of the rim.
                Shadow(cr, 8, 8, w - 16, h - 16, kRadius + 6);
                RoundedRect(cr, 8, 8, w - 16, h - 16, kRadius + 6);
                // The gold stroke below adds no path of its own, so it relies on the outline still
                // being there after this fill.
                FillVertical(cr, 8, h - 8, palette::kNavy, palette::kNavyDark);
                SetColor(cr, palette::kGold);
                cairo_set_line_width(cr, 5);
                cairo_stroke(cr);
                RoundedRect(cr, 16, 16, w - 32, h - 32, kRadius);
                SetColor(cr, palette::kGold, 0.35);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
                // Title band.
                RoundedRect(cr, w * 0.25, 0, w * 0.5, 52, kRadius);
                // The band covers the middle half of the width, for example 200 to 600 in a frame
                // 800 wide. It starts at y 0, above the rim at 8, and is painted last to cover
                // both gold lines.
                FillVertical(cr, 0, 52, Mix(palette::kGold, palette::kWhite, 0.2),
                             palette::kGoldDark);
                SetColor(cr, Mix(palette::kGoldDark, palette::kInk, 0.4));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }};
}

Picture Panel(int width, int height, bool light) {
    return {width, height, [width, height, light](cairo_t* cr) {
                // The inset of 2 leaves room for the outer half of the border stroke, which would
                // otherwise be cut at the picture's edge.
                RoundedRect(cr, 2, 2, width - 4, height - 4);
                if (light) {
                    SetColor(cr, palette::kWhite, 0.14);
                } else {
                    SetColor(cr, palette::kNavyDark, 0.72);
                }
                cairo_fill_preserve(cr);
                SetColor(cr, palette::kGold, light ? 0.45 : 0.6);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }};
}

// One flat translucent colour looks the same at any scale, so a small tile is enough to stretch.
Picture Backdrop() {
    return {32, 32, [](cairo_t* cr) {
                cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
                cairo_paint(cr);
            }};
}

// Tabs 0, 1 and 3 have their own symbols, 3 being a bar chart. Every other value, including 2,
// gets the loudspeaker.
Picture TabIcon(int tab) {
    return {96, 80, [tab](cairo_t* cr) {
                Pill(cr, 4, 4, 88, 70, palette::kBlue);
                SetColor(cr, palette::kWhite);
                if (tab == 0) {
                    cairo_arc(cr, 48, 30, 12, 0, 2 * M_PI);
                    cairo_fill(cr);
                    // With y pointing down, the arc from pi to 2 pi is the upper half of the
                    // circle. The shoulders peak at y 44, which leaves a gap of 2 under the head.
                    cairo_arc(cr, 48, 66, 22, M_PI, 2 * M_PI);
                    cairo_fill(cr);
                } else if (tab == 1) {
                    for (int i = 0; i < 2; ++i) {
                        cairo_save(cr);
                        // Moving the origin to the card's centre first makes each card tilt about
                        // its own middle. The save and restore keep the first tilt out of the
                        // second card.
                        cairo_translate(cr, 42 + i * 12, 40);
                        cairo_rotate(cr, (i ? 0.2 : -0.2));
                        RoundedRect(cr, -14, -20, 28, 40, 4);
                        SetColor(cr, palette::kWhite);
                        cairo_fill_preserve(cr);
                        SetColor(cr, palette::kInk);
                        cairo_set_line_width(cr, 1.5);
                        cairo_stroke(cr);
                        DrawSuit(cr, i ? SuitShape::Heart : SuitShape::Spade, 0, 0, 16);
                        cairo_restore(cr);
                    }
                } else if (tab == 3) {
                    // Rising bars with a trend line over them: the game's figures.
                    for (int i = 0; i < 3; ++i) {
                        // Heights are 14, 24 and 34. Subtracting each from 60 stands the bars on
                        // one baseline.
                        const double h = 14 + i * 10;
                        RoundedRect(cr, 26 + i * 16, 60 - h, 11, h, 2);
                        cairo_fill(cr);
                    }
                    cairo_set_line_width(cr, 3);
                    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                    SetColor(cr, palette::kGold);
                    cairo_move_to(cr, 24, 40);
                    cairo_line_to(cr, 44, 30);
                    cairo_line_to(cr, 56, 34);
                    cairo_line_to(cr, 72, 16);
                    cairo_stroke(cr);
                } else {
                    cairo_move_to(cr, 30, 34);
                    cairo_line_to(cr, 38, 34);
                    cairo_line_to(cr, 50, 24);
                    cairo_line_to(cr, 50, 56);
                    cairo_line_to(cr, 38, 46);
                    cairo_line_to(cr, 30, 46);
                    cairo_close_path(cr);
                    cairo_fill(cr);
                    cairo_set_line_width(cr, 3.5);
                    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                    for (int i = 1; i <= 2; ++i) {
                        // Quarter circles of radius 12 and 19 open to the right. Each is stroked
                        // separately, as a shared path would join them with a line.
                        cairo_arc(cr, 50, 40, 5 + i * 7, -M_PI / 4, M_PI / 4);
                        cairo_stroke(cr);
                    }
                }
            }};
}

}  // namespace forge
