/*
 * Draws the game's emblem art with cairo: chip, desktop icon, start-up screen, menu logo, reward
 * pictures and house ads. A picture function draws nothing itself; it returns a Picture holding a
 * width, a height and a drawing function for that canvas. The helpers paint on the shared context
 * at the place and size they are given, over what is already there, so the order of calls in a
 * picture is its order of layers. Coordinates are the picture's own pixels, except in GameIcon,
 * which draws in a 256 unit square and scales it.
 */
#include "tools/forge/Icons.h"

#include <array>
#include <cmath>

#include "tools/forge/Buttons.h"
#include "tools/forge/Style.h"
#include "tools/forge/Suits.h"

namespace forge {

namespace {

// A fan of the four aces, the game's emblem.
// A full 1280 x 720 screen lit from a point above its centre (glowY) and
// fading to its edges.
void GlowBackdrop(cairo_t* cr, double glowY, std::array<double, 3> inner,
                  std::array<double, 3> outer) {
    // The gradient runs from a circle of radius 40 at the glow to one of radius 900 at the
    // screen's centre, and the inner colour is flat inside the small circle. A corner lies about
    // 734 from the centre, so it comes near the outer colour without quite reaching it.
    cairo_pattern_t* p = cairo_pattern_create_radial(640, glowY, 40, 640, 360, 900);
    cairo_pattern_add_color_stop_rgb(p, 0, inner[0], inner[1], inner[2]);
    cairo_pattern_add_color_stop_rgb(p, 1, outer[0], outer[1], outer[2]);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// The cards go down from left to right, club first, so each overlaps the one before and the spade
// lies on top. The turns are -0.39, -0.13, 0.13 and 0.39 radians, even about the upright. The save
// and restore in the loop keep one card's turn from adding to the next.
void AceFan(cairo_t* cr, double cx, double cy, double scale) {
    const SuitShape suits[4] = {SuitShape::Club, SuitShape::Diamond, SuitShape::Heart,
                                SuitShape::Spade};
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        // Pivot well below the cards so the fan opens and every suit shows.
        cairo_translate(cr, cx, cy + 95 * scale);
        cairo_rotate(cr, (i - 1.5) * 0.26);
        cairo_translate(cr, 0, -95 * scale);
        RoundedRect(cr, -30 * scale, -44 * scale, 60 * scale, 84 * scale, 7 * scale);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_fill(cr);
        RoundedRect(cr, -31 * scale, -46 * scale, 60 * scale, 84 * scale, 7 * scale);
        SetColor(cr, palette::kPaper);
        cairo_fill_preserve(cr);
        SetColor(cr, palette::kPaperEdge);
        cairo_set_line_width(cr, 1.5 * scale);
        cairo_stroke(cr);
        SetColor(cr, SuitColor(suits[i]));
        TextCentered(cr, "A", -21 * scale, -34 * scale, 14 * scale, 14 * scale);
        DrawSuit(cr, suits[i], -15 * scale, -10 * scale, 22 * scale);
        cairo_restore(cr);
    }
}

void Title(cairo_t* cr, double cx, double cy, double size) {
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    TextCentered(cr, "TARVIO", cx + 3, cy + 4, size, size * 5);
    // The gradient spans size / 2 above and below cy, so the shading fits the letters at any size.
    // The shadow goes down first with the same size arguments, shifted by a fixed 3 and 4.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - size / 2, 0, cy + size / 2);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.92, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.85, 0.6, 0.15);
    cairo_set_source(cr, p);
    TextCentered(cr, "TARVIO", cx, cy, size, size * 5);
    cairo_pattern_destroy(p);
}

void Rays(cairo_t* cr, double cx, double cy, double r, int count, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.7, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.85, 0.4, 0);
    for (int i = 0; i < count; ++i) {
        const double a = i * 2 * M_PI / count;
        // A ray takes 55 percent of its share of the circle: with count 24 a share is 15 degrees
        // and the ray 8.25. The gradient's alpha falls to zero at r, so the rays end without a
        // visible arc.
        const double half = M_PI / count * 0.55;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a - half, a + half);
        cairo_close_path(cr);
    }
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void GiftBox(cairo_t* cr, double cx, double cy, double s, bool open, bool gray) {
    const Rgb box = gray ? palette::kGray : palette::kRed;
    const Rgb ribbon = gray ? Hex(0xC9CED8) : palette::kGold;
    // Body.
    RoundedRect(cr, cx - s * 0.42, cy - s * 0.1, s * 0.84, s * 0.56, 6);
    FillVertical(cr, cy - s * 0.1, cy + s * 0.46, Mix(box, palette::kWhite, 0.15),
                 Mix(box, palette::kInk, 0.3));
    // Drops any path the body fill has left, so the ribbon colour fills its rectangle alone.
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - s * 0.07, cy - s * 0.1, s * 0.14, s * 0.56);
    SetColor(cr, ribbon);
    cairo_fill(cr);
    // Lid, lifted when open.
    cairo_save(cr);
    if (open) {
        // Turns the lid about a point near its left end by about 20 degrees, right side up. The
        // last translate undoes the first and adds s * 0.1 of lift along the tilted axis, 15 units
        // for s = 150.
        cairo_translate(cr, cx - s * 0.3, cy - s * 0.2);
        cairo_rotate(cr, -0.35);
        cairo_translate(cr, -(cx - s * 0.3), -(cy - s * 0.2) - s * 0.1);
    }
    RoundedRect(cr, cx - s * 0.48, cy - s * 0.28, s * 0.96, s * 0.2, 6);
    FillVertical(cr, cy - s * 0.28, cy - s * 0.08, Mix(box, palette::kWhite, 0.25), box);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - s * 0.07, cy - s * 0.28, s * 0.14, s * 0.2);
    SetColor(cr, ribbon);
    cairo_fill(cr);
    cairo_set_line_width(cr, s * 0.06);
    // Two loops make the bow, both starting and ending at the knot on the lid's top edge. They use
    // the ribbon colour still set and tilt with the lid.
    cairo_move_to(cr, cx, cy - s * 0.28);
    cairo_curve_to(cr, cx - s * 0.25, cy - s * 0.55, cx - s * 0.38, cy - s * 0.3, cx,
                   cy - s * 0.28);
    cairo_move_to(cr, cx, cy - s * 0.28);
    cairo_curve_to(cr, cx + s * 0.25, cy - s * 0.55, cx + s * 0.38, cy - s * 0.3, cx,
                   cy - s * 0.28);
    cairo_stroke(cr);
    cairo_restore(cr);
    if (open) {
        // Chips spilling out of the box.
        DrawChip(cr, cx - s * 0.12, cy - s * 0.14, s * 0.1, 1);
        DrawChip(cr, cx + s * 0.14, cy - s * 0.18, s * 0.1, 2);
        DrawChip(cr, cx + s * 0.01, cy - s * 0.3, s * 0.1, 3);
    }
}

// The path must be empty on entry, because cairo_arc joins a current point to its start with a
// line. The hands are one bent line, up to twelve and down to about four o'clock. Round line caps
// stay set on the context afterwards.
void Clock(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColor(cr, palette::kWhite);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::kNavy);
    cairo_set_line_width(cr, r * 0.16);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, cy - r * 0.6);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.45, cy + r * 0.25);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r * 0.14);
    cairo_stroke(cr);
}

}  // namespace

Picture ChipIcon() {
    return {64, 64, [](cairo_t* cr) {
                cairo_arc(cr, 32, 34, 26, 0, 2 * M_PI);
                cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
                cairo_fill(cr);
                DrawChip(cr, 32, 31, 26, 7);
            }};
}

std::string DesktopIconName(int size) {
    return "icon_" + std::to_string(size);
}

Picture GameIcon(int size) {
    return {size, size, [size](cairo_t* cr) {
                // The divisor is a double: 48 / 256 in integers would be 0. Here it gives 0.1875,
                // and the 8 unit rim comes out 1.5 px wide.
                const double s = size / 256.0;
                cairo_scale(cr, s, s);
                RoundedRect(cr, 8, 8, 240, 240, 48);
                cairo_pattern_t* p = cairo_pattern_create_radial(128, 100, 10, 128, 128, 180);
                cairo_pattern_add_color_stop_rgb(p, 0, 0.2, 0.6, 0.36);
                cairo_pattern_add_color_stop_rgb(p, 1, 0.04, 0.22, 0.13);
                cairo_set_source(cr, p);
                cairo_fill_preserve(cr);
                cairo_pattern_destroy(p);
                SetColor(cr, palette::kGold);
                cairo_set_line_width(cr, 8);
                cairo_stroke(cr);
                AceFan(cr, 124, 116, 1.3);
                DrawChip(cr, 190, 196, 30, 1);
            }};
}

Picture StartupPicture() {
    return {1280, 720, [](cairo_t* cr) {
                GlowBackdrop(cr, 300, {0.17, 0.52, 0.32}, {0.02, 0.12, 0.07});
                Rays(cr, 640, 280, 620, 24, 0.12);
                AceFan(cr, 640, 270, 2.4);
                Title(cr, 640, 520, 110);
                SetColor(cr, palette::kWhite, 0.85);
                TextCentered(cr, "Chinese Poker", 640, 610, 40, 800, Weight::Regular);
            }};
}

Picture Logo() {
    return {560, 180, [](cairo_t* cr) {
                AceFan(cr, 78, 84, 0.9);
                Title(cr, 340, 78, 84);
                SetColor(cr, palette::kWhite, 0.9);
                TextCentered(cr, "Chinese Poker", 330, 148, 30, 380, Weight::Regular);
            }};
}

Picture RewardImage(bool available) {
    return {240, 200, [available](cairo_t* cr) {
                // One flag sets every difference: available gives an open red box with chips,
                // otherwise a closed gray one with a clock over its lower right corner.
                GiftBox(cr, 120, 116, 150, available, !available);
                if (!available) {
                    Clock(cr, 186, 152, 28);
                }
            }};
}

Picture LightRay() {
    // Centre and radius fill the square exactly, and the rays fade out at that radius, so the
    // picture can turn about its middle without showing its edges.
    return {480, 480, [](cairo_t* cr) { Rays(cr, 240, 240, 240, 16, 0.6); }};
}

Picture WaitingBadge() {
    return {48, 48, [](cairo_t* cr) { Clock(cr, 24, 24, 20); }};
}

Picture PromotionPicture() {
    return {1280, 720, [](cairo_t* cr) {
                GlowBackdrop(cr, 320, {0.20, 0.28, 0.55}, {0.04, 0.06, 0.16});
                Rays(cr, 640, 260, 620, 24, 0.10);
                AceFan(cr, 640, 250, 2.0);
                Title(cr, 640, 470, 96);
                SetColor(cr, palette::kWhite, 0.9);
                TextCentered(cr, "Thirteen cards. Three rows. One table of champions.", 640, 550,
                             34, 1100, Weight::Regular);
                SetColor(cr, palette::kGold, 1.0);
                // The button's centre is (640, 636), where its caption is placed; move the two
                // together.
                RoundedRect(cr, 440, 600, 400, 72);
                cairo_fill(cr);
                SetColor(cr, palette::kGoldDark, 1.0);
                TextCentered(cr, "Play now", 640, 636, 36, 360, Weight::Bold);
            }};
}

Picture PromotionBanner() {
    return {960, 150, [](cairo_t* cr) {
                cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 150);
                cairo_pattern_add_color_stop_rgb(p, 0, 0.20, 0.28, 0.55);
                cairo_pattern_add_color_stop_rgb(p, 1, 0.06, 0.09, 0.22);
                cairo_set_source(cr, p);
                RoundedRect(cr, 0, 0, 960, 150);
                cairo_fill(cr);
                cairo_pattern_destroy(p);
                AceFan(cr, 110, 80, 0.8);
                Title(cr, 430, 62, 56);
                SetColor(cr, palette::kWhite, 0.9);
                TextCentered(cr, "Chinese Poker with three robots", 430, 114, 26, 460,
                             Weight::Regular);
                SetColor(cr, palette::kGold, 1.0);
                RoundedRect(cr, 720, 45, 200, 60);
                cairo_fill(cr);
                SetColor(cr, palette::kGoldDark, 1.0);
                TextCentered(cr, "Play now", 820, 75, 28, 180, Weight::Bold);
            }};
}

}  // namespace forge
