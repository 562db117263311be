/*
 * Draws the portraits and their table frame as Cairo vector paths, with each portrait described by
 * one row of a table of looks. Avatar returns a Picture whose paint callback works from back to
 * front: backdrop, back hair, face, front hair, accessory, each layer hiding parts of those before
 * it. Coordinates are fixed in a square of kAvatarSize units, so another size comes from scaling
 * the context, as RoundPortrait does. The drawing helpers build a path and use it up by filling or
 * stroking, so that nothing leaks into the next shape.
 */
#include "tools/forge/Avatars.h"

#include <cmath>
#include <cstdio>

#include "tools/forge/Style.h"
#include "tools/forge/Suits.h"

namespace forge {

namespace {

// The styles are split over two layers. Long, Bun and Ponytail share the default cap in FrontHair
// with Short and get their difference from BackHair; Spiky exists in front alone, and Curly has a
// shape in both.
enum class Hair { Short, Long, Bun, Spiky, Ponytail, Curly };
enum class Extra { None, Glasses, Bow, Crown, Beard, Earrings, HeartClip, Cap };

struct Look {
    Rgb backdrop;
    Rgb skin;
    Rgb hair;
    Rgb shirt;
    Hair style;
    Extra extra;
};

// The row number is the portrait index that AvatarName prints, so inserting or reordering rows
// changes which picture each name stands for. A missing row would still compile and be
// zero-filled, while an extra one would not compile.
constexpr Look kLooks[kAvatarCount] = {
    {Hex(0xF4A7B9), palette::kSkin1, Hex(0x8B4A22), Hex(0x7A4BC2), Hair::Long, Extra::Earrings},
    {Hex(0x8EC5FF), palette::kSkin1, Hex(0x3A2A1C), Hex(0x2F7ED8), Hair::Short, Extra::None},
    {Hex(0xA6E3A1), palette::kSkin2, Hex(0x111111), Hex(0x2E9A52), Hair::Spiky, Extra::Glasses},
    {Hex(0xFFD77A), palette::kSkin1, Hex(0xB8B8B8), Hex(0xB3202F), Hair::Short, Extra::Crown},
    {Hex(0xFFB3C7), palette::kSkin2, Hex(0x2B1B12), Hex(0xD0263A), Hair::Curly, Extra::HeartClip},
    {Hex(0xC9B6F2), palette::kSkin1, Hex(0xE0B04A), Hex(0x2B4C8C), Hair::Ponytail, Extra::Bow},
    {Hex(0x9FE3E0), palette::kSkin3, Hex(0x1A1A1A), Hex(0xF0892B), Hair::Bun, Extra::Earrings},
    {Hex(0xFFE0A3), palette::kSkin1, Hex(0x6B3F1F), Hex(0x3AA657), Hair::Long, Extra::Glasses},
    {Hex(0xB3D1FF), palette::kSkin3, Hex(0x1A1A1A), Hex(0x1F2533), Hair::Short, Extra::Beard},
    {Hex(0xF7C6A3), palette::kSkin1, Hex(0xC0392B), Hex(0x8A4FD0), Hair::Bun, Extra::Bow},
    {Hex(0xBFE6B5), palette::kSkin2, Hex(0x5A3A22), Hex(0xE38B1E), Hair::Spiky, Extra::Cap},
    {Hex(0xE6C3F0), palette::kSkin2, Hex(0x2B1B12), Hex(0x2F7ED8), Hair::Ponytail, Extra::None},
};

void Fill(cairo_t* cr, Rgb c) {
    SetColor(cr, c);
    // The path is preserved so that the same shape can be outlined in a darker tint; the stroke
    // then clears it. The line width is measured in the units in force here, so a caller that
    // scales to build a path restores first.
    cairo_fill_preserve(cr);
    SetColor(cr, Mix(c, palette::kInk, 0.55));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void BackHair(cairo_t* cr, const Look& k) {
    if (k.style == Hair::Long || k.style == Hair::Curly) {
        cairo_move_to(cr, 30, 104);
        // The control points at y 30 pull the curve up to (104 + 90 + 90 + 104) / 8 = 48.5 and no
        // higher, so this hair shows beside the head and the crown is left to FrontHair.
        cairo_curve_to(cr, 22, 30, 106, 30, 98, 104);
        cairo_close_path(cr);
        Fill(cr, k.hair);
    } else if (k.style == Hair::Ponytail) {
        cairo_move_to(cr, 88, 44);
        cairo_curve_to(cr, 118, 50, 112, 90, 100, 100);
        cairo_curve_to(cr, 104, 80, 98, 62, 84, 56);
        cairo_close_path(cr);
        Fill(cr, k.hair);
    } else if (k.style == Hair::Bun) {
        // The circle spans y 3 to 31. The cap in FrontHair reaches up to y 22 and later covers the
        // lower part, which makes the bun sit behind the head.
        cairo_arc(cr, 64, 17, 14, 0, 2 * M_PI);
        Fill(cr, k.hair);
    }
}

void FrontHair(cairo_t* cr, const Look& k) {
    switch (k.style) {
        case Hair::Spiky:
            cairo_move_to(cr, 34, 58);
            for (int i = 0; i <= 6; ++i) {
                // Seven points, 9 units apart from x 37 to 91: even ones are tips at y 14, odd
                // ones notches at y 28, so the row starts and ends with a tip.
                cairo_line_to(cr, 37 + i * 9, i % 2 ? 28 : 14);
            }
            cairo_line_to(cr, 94, 58);
            cairo_curve_to(cr, 80, 44, 48, 44, 36, 56);
            cairo_close_path(cr);
            break;
        case Hair::Curly:
            for (int i = 0; i < 6; ++i) {
                // Without a new sub-path, the arc would be joined to the previous circle by a
                // straight line. The centres form an arch, with y at 40, 36, 32, 32, 36, 40.
                cairo_new_sub_path(cr);
                cairo_arc(cr, 38 + i * 10.4, 30 + std::abs(i - 2.5) * 4, 10, 0, 2 * M_PI);
            }
            break;
        default:
            // Full cap of hair over the crown with a side-swept fringe.
            cairo_move_to(cr, 34, 64);
            cairo_curve_to(cr, 26, 8, 102, 8, 94, 64);
            cairo_curve_to(cr, 90, 46, 74, 40, 58, 40);
            cairo_curve_to(cr, 48, 42, 38, 50, 34, 64);
            cairo_close_path(cr);
            break;
    }
    Fill(cr, k.hair);
}

void Face(cairo_t* cr, const Look& k) {
    // Shirt and neck.
    cairo_move_to(cr, 16, 128);
    cairo_curve_to(cr, 18, 100, 40, 92, 64, 92);
    cairo_curve_to(cr, 88, 92, 110, 100, 112, 128);
    cairo_close_path(cr);
    Fill(cr, k.shirt);
    // The neck spans y 78 to 94, so it overlaps the collar at 92, and the head, drawn later and
    // reaching down to 89, hides its upper end.
    cairo_rectangle(cr, 56, 78, 16, 16);
    Fill(cr, k.skin);
    // Head and ears.
    for (int side = -1; side <= 1; side += 2) {
        // The ears are centred on the head's left and right edges at x 36 and 92, so the head
        // painted next covers their inner halves.
        cairo_arc(cr, 64 + side * 28, 60, 7, 0, 2 * M_PI);
        Fill(cr, k.skin);
    }
    // A unit circle stretched to 28 by 31 makes the ellipse. Restoring before Fill keeps the
    // outline equally thick all round; the path survives because it is not part of the saved
    // state.
    cairo_save(cr);
    cairo_translate(cr, 64, 58);
    cairo_scale(cr, 28, 31);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    Fill(cr, k.skin);
    // Eyes with a highlight, cheeks and a smile.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, 64 + side * 11, 60, 4.2, 0, 2 * M_PI);
        SetColor(cr, palette::kInk);
        cairo_fill(cr);
        // The 1.3 offset is not multiplied by `side`, so both eyes catch the light from the same
        // direction instead of mirroring it.
        cairo_arc(cr, 64 + side * 11 + 1.3, 58.6, 1.4, 0, 2 * M_PI);
        SetColor(cr, palette::kWhite);
        cairo_fill(cr);
        cairo_arc(cr, 64 + side * 17, 70, 5, 0, 2 * M_PI);
        SetColor(cr, palette::kRed, 0.22);
        cairo_fill(cr);
    }
    // With y pointing down, angles grow clockwise, so 0.2 to 0.8 pi passes through the bottom of
    // the circle and gives a smile.
    cairo_arc(cr, 64, 70, 9, 0.2 * M_PI, 0.8 * M_PI);
    SetColor(cr, Hex(0x8A2C2C));
    cairo_set_line_width(cr, 2.5);
    // The cap style stays set on the context, so the bridge of the glasses gets round ends too.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void Accessory(cairo_t* cr, const Look& k) {
    switch (k.extra) {
        case Extra::Glasses:
            for (int side = -1; side <= 1; side += 2) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, 64 + side * 11, 60, 8, 0, 2 * M_PI);
            }
            // The lenses have radius 8 around x 53 and 75, so their inner edges lie at 61 and 67,
            // which the bridge joins.
            cairo_move_to(cr, 61, 59);
            cairo_line_to(cr, 67, 59);
            SetColor(cr, palette::kInk);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            break;
        case Extra::Bow:
            cairo_move_to(cr, 84, 32);
            cairo_line_to(cr, 98, 22);
            cairo_line_to(cr, 100, 40);
            cairo_close_path(cr);
            cairo_move_to(cr, 84, 32);
            cairo_line_to(cr, 74, 18);
            cairo_line_to(cr, 70, 36);
            cairo_close_path(cr);
            Fill(cr, palette::kRed);
            break;
        case Extra::Crown:
            cairo_move_to(cr, 42, 34);
            cairo_line_to(cr, 40, 12);
            cairo_line_to(cr, 52, 24);
            cairo_line_to(cr, 64, 8);
            cairo_line_to(cr, 76, 24);
            cairo_line_to(cr, 88, 12);
            cairo_line_to(cr, 86, 34);
            cairo_close_path(cr);
            Fill(cr, palette::kGold);
            break;
        case Extra::Beard:
            cairo_move_to(cr, 38, 64);
            // The two curves enclose a crescent that runs from y 76 to 91 at the centre and so
            // follows the chin at 89.
            cairo_curve_to(cr, 40, 100, 88, 100, 90, 64);
            cairo_curve_to(cr, 80, 80, 48, 80, 38, 64);
            cairo_close_path(cr);
            Fill(cr, k.hair);
            break;
        case Extra::Earrings:
            for (int side = -1; side <= 1; side += 2) {
                cairo_arc(cr, 64 + side * 29, 70, 3.5, 0, 2 * M_PI);
                // Filling inside the loop clears the path, so unlike the glasses these circles
                // need no new sub-path.
                Fill(cr, palette::kGold);
            }
            break;
        case Extra::HeartClip:
            SuitPath(cr, SuitShape::Heart, 88, 36, 16);
            Fill(cr, palette::kRed);
            break;
        case Extra::Cap:
            cairo_move_to(cr, 34, 46);
            cairo_curve_to(cr, 36, 14, 92, 14, 94, 46);
            cairo_close_path(cr);
            Fill(cr, palette::kBlue);
            cairo_move_to(cr, 60, 44);
            cairo_curve_to(cr, 80, 38, 104, 40, 110, 48);
            cairo_line_to(cr, 62, 50);
            cairo_close_path(cr);
            Fill(cr, Mix(palette::kBlue, palette::kInk, 0.3));
            break;
        case Extra::None:
            break;
    }
}

}  // namespace

std::string AvatarName(int index) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "avatar_%02d", index);
    return buf;
}

Rgb AvatarBackdrop(int index) {
    // The index wraps, so 12 gives the backdrop of 0, as in Avatar; it must not be negative.
    return kLooks[index % kAvatarCount].backdrop;
}

Picture Avatar(int index) {
    // The index is captured by value because the callback runs after this function has returned.
    return {kAvatarSize, kAvatarSize, [index](cairo_t* cr) {
                const Look& k = kLooks[index % kAvatarCount];
                RoundedRect(cr, 0, 0, kAvatarSize, kAvatarSize);
                // The clip is left on the context, so a caller that goes on drawing needs its own
                // save and restore, as in RoundPortrait.
                cairo_clip(cr);
                cairo_pattern_t* p = cairo_pattern_create_radial(64, 40, 10, 64, 64, 100);
                const Rgb light = Mix(k.backdrop, palette::kWhite, 0.35);
                cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
                cairo_pattern_add_color_stop_rgb(p, 1, k.backdrop.r, k.backdrop.g, k.backdrop.b);
                cairo_set_source(cr, p);
                cairo_paint(cr);
                // The context holds its own reference to the pattern, so this gives up ours alone.
                cairo_pattern_destroy(p);
                BackHair(cr, k);
                Face(cr, k);
                // A cap takes the place of the front hair. The cap's crown tops out at y 22, so
                // spikes with tips at y 14 would stick out above it.
                if (k.extra == Extra::Cap) {
                    Accessory(cr, k);
                } else {
                    FrontHair(cr, k);
                    Accessory(cr, k);
                }
            }};
}

void RoundPortrait(cairo_t* cr, int index, double cx, double cy, double r) {
    cairo_save(cr);
    // Drops whatever path the caller left, which would otherwise become part of the clip.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_translate(cr, cx - r, cy - r);
    // After moving to the window's corner, kAvatarSize units shrink or grow to the diameter: r =
    // 32 gives a factor of 0.5.
    cairo_scale(cr, 2 * r / kAvatarSize, 2 * r / kAvatarSize);
    Avatar(index).paint(cr);
    cairo_restore(cr);
    // The restore above lifted the clip and the scale, so the ring is 3 units wide in the caller's
    // terms and reaches 1.5 beyond r. It does not bring back a path, hence the fresh start.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColor(cr, palette::kWhite);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

Picture AvatarFrame() {
    return {140, 140, [](cairo_t* cr) {
                RoundedRect(cr, 4, 4, 132, 132, kRadius + 2);
                SetColor(cr, palette::kGold);
                cairo_set_line_width(cr, 6);
                cairo_stroke(cr);
                RoundedRect(cr, 8, 8, 124, 124, kRadius - 2);
                SetColor(cr, palette::kGoldDark);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }};
}

}  // namespace forge
