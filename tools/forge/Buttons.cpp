/*
 * Draws the button images, round symbol icons and casino chips with Cairo. The button makers
 * return a Picture, a size plus a painter that captures its arguments by value, so nothing is
 * drawn until that painter runs. A round button paints shadow, disc, rim and sheen and then leaves
 * its symbol to DrawSymbol, while a table button stacks chips from DrawChip above an empty caption
 * strip. The Cairo context is the shared state: path, colour, line width and cap style carry over
 * from one helper to the next, so the order of calls matters.
 */
#include "tools/forge/Buttons.h"

#include <cmath>

#include "tools/forge/Style.h"
#include "tools/forge/Suits.h"

namespace forge {

namespace {

// The switch has no default, so a compiler can warn when a new ButtonColor lacks a case; the
// return after it gives gray for a value outside the enum.
Rgb ColorOf(ButtonColor c) {
    switch (c) {
        case ButtonColor::Green:
            return palette::kGreen;
        case ButtonColor::Blue:
            return palette::kBlue;
        case ButtonColor::Red:
            return palette::kRed;
        case ButtonColor::Orange:
            return palette::kOrange;
        case ButtonColor::Gray:
            return palette::kGray;
    }
    return palette::kGray;
}

// Settings, Help, Menu, History and Statistics fall to the default blue, and so does a newly added
// symbol until it gets a case.
Rgb SymbolColor(Symbol s) {
    switch (s) {
        case Symbol::Close:
        case Symbol::Return:
            return palette::kRed;
        case Symbol::Rating:
        case Symbol::DailyReward:
        case Symbol::FreeChips:
            return palette::kOrange;
        case Symbol::Play:
        case Symbol::Next:
        case Symbol::Previous:
        case Symbol::Swap:
            return palette::kGreen;
        case Symbol::Social:
            return palette::kPurple;
        default:
            return palette::kBlue;
    }
}

// Cap and join stay set until a cairo_restore. IconButton wraps its drawing in save and restore,
// which keeps the round ends from leaking to its caller.
void Round(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

void Gear(cairo_t* cr, double cx, double cy) {
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        // Sixteen arcs of 22.5 degrees alternate between radius 23 (even i, a tooth) and 17 (odd
        // i, a gap). cairo_arc joins an arc to the previous one with a straight line, which forms
        // the tooth flanks.
        const double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
        const double r = (i % 2) ? 17 : 23;
        cairo_arc(cr, cx, cy, r, a0, a1);
    }
    cairo_close_path(cr);
    // Starts the hub circle without a line from the rim. The circle runs against the direction of
    // the teeth, so under Cairo's default winding rule the fill leaves a hole of radius 8.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, 8, 2 * M_PI, 0);
    cairo_fill(cr);
}

// The sign of dir mirrors the chevron: 1 points right, -1 left. The tip lies 10 px ahead of cx and
// the tails 6 px behind, which is why DrawSymbol shifts cx by 2; for Next the points then span 8
// px to either side.
void Arrow(cairo_t* cr, double cx, double cy, double dir) {
    cairo_move_to(cr, cx - dir * 6, cy - 16);
    cairo_line_to(cr, cx + dir * 10, cy);
    cairo_line_to(cr, cx - dir * 6, cy + 16);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
}

void Gift(cairo_t* cr, double cx, double cy, double s) {
    cairo_rectangle(cr, cx - s * 0.5, cy - s * 0.1, s, s * 0.6);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - s * 0.58, cy - s * 0.32, s * 1.16, s * 0.2);
    cairo_fill(cr);
    cairo_set_line_width(cr, s * 0.1);
    // The bow is two curves that start and end at the same knot just above the lid, so they close
    // into loops without a close_path.
    cairo_move_to(cr, cx, cy - s * 0.34);
    cairo_curve_to(cr, cx - s * 0.3, cy - s * 0.7, cx - s * 0.5, cy - s * 0.4, cx, cy - s * 0.34);
    cairo_move_to(cr, cx, cy - s * 0.34);
    cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.7, cx + s * 0.5, cy - s * 0.4, cx, cy - s * 0.34);
    cairo_stroke(cr);
}

// A scroll of past matches: a sheet with written lines between two rolls.
// Not a clock, so it never reads as the daily reward's waiting badge.
void Scroll(cairo_t* cr, double cx, double cy, Rgb ink) {
    cairo_rectangle(cr, cx - 14, cy - 17, 28, 34);
    cairo_fill(cr);
    for (int end = -1; end <= 1; end += 2) {
        // At 10 px high with corner radius 5 the rolls get fully round ends, and they overlap the
        // sheet by 3 px so no gap shows.
        RoundedRect(cr, cx - 19, cy + end * 19 - 5, 38, 10, 5);
        cairo_fill(cr);
    }
    // The writing takes the button's own colour, so on the white sheet it looks cut through to the
    // disc behind.
    SetColor(cr, ink);
    cairo_set_line_width(cr, 3.5);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx - 8, cy + i * 8);
        // The last line stops at 2 instead of 8, like the end of a paragraph.
        cairo_line_to(cr, cx + (i == 1 ? 2 : 8), cy + i * 8);
    }
    cairo_stroke(cr);
    for (int end = -1; end <= 1; end += 2) {
        cairo_move_to(cr, cx - 15, cy + end * 19);
        cairo_line_to(cr, cx + 15, cy + end * 19);
    }
    // Cairo reads the width when it strokes, so setting it after the path still applies to both
    // roll lines.
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    SetColor(cr, palette::kWhite);
}

void DrawSymbol(cairo_t* cr, Symbol s, double cx, double cy) {
    // Defaults for the cases below; Arrow, Gift, Scroll, Social and Swap set their own width
    // before they stroke.
    SetColor(cr, palette::kWhite);
    Round(cr);
    cairo_set_line_width(cr, 6);
    switch (s) {
        case Symbol::Settings:
            Gear(cr, cx, cy);
            break;
        case Symbol::Help:
            TextCentered(cr, "?", cx, cy, 44, 60);
            break;
        case Symbol::Rating:
            StarPath(cr, cx, cy + 1, 24);
            cairo_fill(cr);
            break;
        case Symbol::Return:
            cairo_move_to(cr, cx + 14, cy + 14);
            cairo_curve_to(cr, cx + 16, cy - 6, cx + 4, cy - 10, cx - 12, cy - 8);
            cairo_stroke(cr);
            cairo_move_to(cr, cx - 4, cy - 20);
            cairo_line_to(cr, cx - 16, cy - 8);
            cairo_line_to(cr, cx - 4, cy + 4);
            cairo_stroke(cr);
            break;
        case Symbol::Menu:
            for (int i = -1; i <= 1; ++i) {
                cairo_move_to(cr, cx - 16, cy + i * 12);
                cairo_line_to(cr, cx + 16, cy + i * 12);
            }
            cairo_stroke(cr);
            break;
        case Symbol::Close:
            cairo_move_to(cr, cx - 11, cy - 11);
            cairo_line_to(cr, cx + 11, cy + 11);
            cairo_move_to(cr, cx + 11, cy - 11);
            cairo_line_to(cr, cx - 11, cy + 11);
            cairo_stroke(cr);
            break;
        case Symbol::History:
            Scroll(cr, cx, cy, SymbolColor(s));
            break;
        case Symbol::Statistics:
            for (int i = 0; i < 3; ++i) {
                // Heights 14, 23 and 32 rise from a shared baseline at cy + 18; a step of 14 with
                // a width of 10 leaves 4 px between bars.
                const double hgt = 14 + i * 9;
                cairo_rectangle(cr, cx - 19 + i * 14, cy + 18 - hgt, 10, hgt);
            }
            cairo_fill(cr);
            break;
        case Symbol::FreeChips:
            RoundedRect(cr, cx - 22, cy - 15, 44, 30, 6);
            cairo_fill(cr);
            // Same orange that SymbolColor gives this symbol, so the triangle seems cut out of the
            // white plate; change the two together.
            SetColor(cr, palette::kOrange);
            cairo_move_to(cr, cx - 6, cy - 9);
            cairo_line_to(cr, cx + 10, cy);
            cairo_line_to(cr, cx - 6, cy + 9);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Symbol::DailyReward:
            Gift(cr, cx, cy + 4, 40);
            break;
        case Symbol::Social:
            for (int i = 0; i < 3; ++i) {
                // Node 0 sits on the left, 1 and 2 at the top and bottom right. Filling inside the
                // loop empties the path, so the next circle is not joined to the last by a line.
                const double px = i == 0 ? cx - 14 : cx + 12;
                const double py = i == 0 ? cy : (i == 1 ? cy - 14 : cy + 14);
                cairo_arc(cr, px, py, 7, 0, 2 * M_PI);
                cairo_fill(cr);
            }
            cairo_set_line_width(cr, 4);
            // One line from the top right through the left node to the bottom right makes both
            // links.
            cairo_move_to(cr, cx + 12, cy - 14);
            cairo_line_to(cr, cx - 14, cy);
            cairo_line_to(cr, cx + 12, cy + 14);
            cairo_stroke(cr);
            break;
        case Symbol::Next:
            Arrow(cr, cx - 2, cy, 1);
            break;
        case Symbol::Previous:
            Arrow(cr, cx + 2, cy, -1);
            break;
        case Symbol::Swap:
            cairo_set_line_width(cr, 5);
            cairo_move_to(cr, cx - 8, cy + 18);
            cairo_line_to(cr, cx - 8, cy - 16);
            cairo_move_to(cr, cx - 18, cy - 6);
            cairo_line_to(cr, cx - 8, cy - 16);
            cairo_line_to(cr, cx + 2, cy - 6);
            cairo_move_to(cr, cx + 8, cy - 18);
            cairo_line_to(cr, cx + 8, cy + 16);
            cairo_move_to(cr, cx - 2, cy + 6);
            cairo_line_to(cr, cx + 8, cy + 16);
            cairo_line_to(cr, cx + 18, cy + 6);
            cairo_stroke(cr);
            break;
        case Symbol::Play:
            // The corners average to about cx - 0.7, so the triangle looks centred although it
            // reaches 18 px right and only 10 px left.
            cairo_move_to(cr, cx - 10, cy - 18);
            cairo_line_to(cr, cx + 18, cy);
            cairo_line_to(cr, cx - 10, cy + 18);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
    }
}

}  // namespace

// The body leaves 6 px free at the left and right, 4 above and 8 below.
Picture WideButton(ButtonColor color) {
    return {280, 84, [color](cairo_t* cr) { Pill(cr, 6, 4, 268, 72, ColorOf(color)); }};
}

Picture QuickChoiceButton(bool chosen) {
    return {kQuickButtonWidth, kQuickButtonHeight, [chosen](cairo_t* cr) {
                const double w = kQuickButtonWidth;
                // The chosen one glows: a warmer body and a full gold rim.
                Pill(cr, 4, 3, w - 8, 50,
                     chosen ? Mix(palette::kGoldDark, palette::kNavy, 0.35) : palette::kNavy);
                // The rim runs 3 px inside the body with a radius 3 smaller, which keeps the
                // corners parallel. Its rows, 6 to 50, are those of kQuickCaptionArea, so move
                // them together.
                RoundedRect(cr, 7, 6, w - 14, 44, kRadius - 3);
                SetColor(cr, palette::kGold, chosen ? 1.0 : 0.7);
                cairo_set_line_width(cr, chosen ? 3.5 : 1.5);
                cairo_stroke(cr);
            }};
}

Picture IconButton(Symbol symbol) {
    const int size = symbol == Symbol::Close ? 64 : 88;
    return {size, size, [symbol, size](cairo_t* cr) {
                const double c = size / 2.0;
                cairo_save(cr);
                if (symbol == Symbol::Close) {
                    // The drawing below is laid out on an 88 px grid centred at 44. For Close this
                    // maps 44 to 32 and scales by 64/88, so the disc of radius 40 becomes about 29
                    // px.
                    cairo_translate(cr, c, c);
                    cairo_scale(cr, 64.0 / 88, 64.0 / 88);
                    cairo_translate(cr, -44, -44);
                }
                // The shadow's centre is 3 px lower than the disc's, so a dark crescent shows
                // beneath it.
                cairo_arc(cr, 44, 46, 40, 0, 2 * M_PI);
                cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
                cairo_fill(cr);
                const Rgb base = SymbolColor(symbol);
                cairo_arc(cr, 44, 43, 40, 0, 2 * M_PI);
                // The gradient covers the disc's exact height, 43 - 40 to 43 + 40. The white rim
                // strokes this same path, so the fill has to leave it in place.
                FillVertical(cr, 3, 83, Mix(base, palette::kWhite, 0.25),
                             Mix(base, palette::kInk, 0.25));
                SetColor(cr, palette::kWhite);
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
                // With y pointing down, an angle of 1.5 pi is straight up, so this is a sheen
                // along the top, just inside the rim.
                cairo_arc(cr, 44, 43, 34, M_PI * 1.1, M_PI * 1.9);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
                DrawSymbol(cr, symbol, 44, 43);
                cairo_restore(cr);
            }};
}

// Built on the first call and shared by reference afterwards. A new Symbol needs an entry here and
// a case in DrawSymbol, which otherwise draws a disc with nothing on it.
const std::vector<NamedSymbol>& IconButtons() {
    static const std::vector<NamedSymbol> list = {
        {"button_settings", Symbol::Settings},
        {"button_help", Symbol::Help},
        {"button_rating", Symbol::Rating},
        {"button_return", Symbol::Return},
        {"button_menu", Symbol::Menu},
        {"button_close", Symbol::Close},
        {"button_history", Symbol::History},
        {"button_statistics", Symbol::Statistics},
        {"button_free_chips", Symbol::FreeChips},
        {"button_daily_reward", Symbol::DailyReward},
        {"button_social", Symbol::Social},
        {"button_next", Symbol::Next},
        {"button_previous", Symbol::Previous},
        {"button_swap", Symbol::Swap},
        {"button_play", Symbol::Play},
    };
    return list;
}

Rgb ChipColor(int colorIndex) {
    // One colour per table, in stake order; no two alike.
    static constexpr Rgb kChips[kChipColorCount] = {
        Hex(0xECE8DF), Hex(0xD23A3A), Hex(0x2F7ED8), Hex(0x2E9A52), Hex(0x1F2533), Hex(0x8A4FD0),
        Hex(0xF2C230), Hex(0xE8731E), Hex(0xE65C9C), Hex(0x17A3A6), Hex(0x8B5A2B)};
    // Adding the count before the second modulo wraps negative indexes too: -1 gives -1 + 11 = 10,
    // the last colour, and 11 gives 0.
    return kChips[((colorIndex % kChipColorCount) + kChipColorCount) % kChipColorCount];
}

void DrawChip(cairo_t* cr, double cx, double cy, double r, int colorIndex) {
    const Rgb c = ChipColor(colorIndex);
    // Light chips take dark edge stripes and centre, the others white.
    const bool light = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b > 0.7;
    const Rgb mark = light ? Mix(ChipColor(2), palette::kInk, 0.3) : palette::kWhite;
    // Drops a path left by the caller, which cairo_arc would otherwise join to the chip with a
    // line.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColor(cr, c);
    cairo_fill_preserve(cr);
    SetColor(cr, Mix(c, palette::kInk, 0.4));
    cairo_set_line_width(cr, r * 0.08);
    cairo_stroke(cr);
    // Edge stripes.
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        // Stroked 0.22 r wide around radius 0.84 r, a stripe covers 0.73 r to 0.95 r and stops
        // just short of the dark rim, which begins at 0.96 r.
        cairo_arc(cr, cx, cy, r * 0.84, a - 0.2, a + 0.2);
        SetColor(cr, mark);
        cairo_set_line_width(cr, r * 0.22);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, r * 0.58, 0, 2 * M_PI);
    SetColor(cr, Mix(c, palette::kWhite, 0.15));
    cairo_fill_preserve(cr);
    SetColor(cr, mark, 0.8);
    cairo_set_line_width(cr, r * 0.05);
    cairo_stroke(cr);
    SuitPath(cr, SuitShape::Spade, cx, cy, r * 0.6);
    SetColor(cr, mark, 0.9);
    cairo_fill(cr);
}

Picture TableButton(int table) {
    return {220, 120, [table](cairo_t* cr) {
                Pill(cr, 4, 4, 212, 108, Hex(0x2A3A5E));
                // Chip stack: one chip more per two tables, one colour per table.
                const int chips = 1 + table / 2;
                // Integer division pairs the tables: 0 and 1 get one chip, 2 and 3 get two, and
                // table 10 gets six.
                for (int i = 0; i < chips; ++i) {
                    // Later chips lie 4 px higher and cover the earlier ones except for a lower
                    // edge. The sixth is centred at y 30 and tops out near 9, just under the gold
                    // rim; a seventh would cross it.
                    DrawChip(cr, 110, 50 - i * 4, 20, table);
                }
                // The strip the scene writes the stake into.
                const Box strip = kTableCaptionStrip;
                RoundedRect(cr, strip.x, strip.y, strip.w, strip.h, 8);
                SetColor(cr, palette::kNavyDark, 0.85);
                cairo_fill_preserve(cr);
                SetColor(cr, palette::kGold, 0.5);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
                // The rim lies 4 px inside the body and comes last, because its lower edge at y
                // 108 coincides with the bottom of the caption strip.
                RoundedRect(cr, 8, 8, 204, 100, kRadius - 4);
                SetColor(cr, palette::kGold, 0.6);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }};
}

Picture TableMark() {
    return {220, 120, [](cairo_t* cr) {
                // Runs from the outside in: three faint, overlapping outlines grow 3, 2 and 1 px
                // beyond the body and build the glow, then i = 0 puts the solid frame on top,
                // along the body's edge.
                for (int i = 3; i >= 0; --i) {
                    RoundedRect(cr, 4 - i, 4 - i, 212 + 2 * i, 108 + 2 * i, kRadius + i);
                    SetColor(cr, palette::kGold, i == 0 ? 1.0 : 0.25);
                    cairo_set_line_width(cr, i == 0 ? 4 : 3);
                    cairo_stroke(cr);
                }
            }};
}

}  // namespace forge
