#include "tools/forge/Choices.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/forge/Avatars.h"
#include "tools/forge/Backgrounds.h"
#include "tools/forge/CardBacks.h"
#include "tools/forge/CardFaces.h"
#include "tools/forge/Style.h"
#include "tools/forge/Suits.h"

namespace forge {

namespace {

struct ShapeSize {
    int w, h;
    double radius;  // corner radius of the entry's outline (a card's edge line included)
};

ShapeSize SizeOf(ChoiceShape shape) {
    switch (shape) {
        case ChoiceShape::CardBack:
            return {kCardWidth, kCardHeight, kRadius + 1};
        case ChoiceShape::CardBackThumb:
            return {kCardBackThumbWidth, kCardBackThumbHeight, kRadius * 0.7 + 1};
        case ChoiceShape::Background:
            return {kBackgroundIconWidth, kBackgroundIconHeight, kRadius};
        case ChoiceShape::FaceStyle:
            return {180, 150, 8};
    }
    return {64, 64, kRadius};
}

// The face-style fan holds real faces shrunk to this share of their size.
constexpr double kFanScale = 0.45;

// Moves the user space onto card i (0 left, 1 middle, 2 right) of the fan.
void FanTransform(cairo_t* cr, int i) {
    cairo_translate(cr, 90 + (i - 1) * 34, 82);
    cairo_rotate(cr, (i - 1) * 0.22);
    cairo_scale(cr, kFanScale, kFanScale);
    cairo_translate(cr, -kCardWidth / 2.0, -kCardHeight / 2.0);
}

// Card i of the fan as a path: the outline of a face, edge line included.
void FanCardPath(cairo_t* cr, int i) {
    cairo_save(cr);
    FanTransform(cr, i);
    RoundedRect(cr, 0, 0, kCardWidth, kCardHeight, kRadius + 1);
    cairo_restore(cr);
}

// The entry's outline as the current path.
void OutlinePath(cairo_t* cr, ChoiceShape shape) {
    const ShapeSize s = SizeOf(shape);
    if (shape == ChoiceShape::FaceStyle) {
        for (int i = 0; i < 3; ++i) {
            FanCardPath(cr, i);
        }
        return;
    }
    RoundedRect(cr, 0, 0, s.w, s.h, s.radius);
}

// Green disc with a white tick: the "chosen" badge in the top-right corner.
void TickBadge(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy + 1.5, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    FillVertical(cr, cy - r, cy + r, Mix(palette::kGreen, palette::kWhite, 0.2),
                 Mix(palette::kGreen, palette::kInk, 0.2));
    SetColor(cr, palette::kWhite);
    cairo_set_line_width(cr, std::max(2.0, r * 0.16));
    cairo_stroke(cr);
    cairo_move_to(cr, cx - r * 0.45, cy + r * 0.02);
    cairo_line_to(cr, cx - r * 0.1, cy + r * 0.38);
    cairo_line_to(cr, cx + r * 0.5, cy - r * 0.36);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, r * 0.26);
    cairo_stroke(cr);
}

// Gold rim hugging the outside of the fan's outline: strokes of all three
// cards with their insides cut away, so only the outer edge glows.
void FanRim(cairo_t* cr) {
    cairo_push_group(cr);
    for (int i = 0; i < 3; ++i) {
        FanCardPath(cr, i);
    }
    StrokeGoldRim(cr, 16, 9);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// Gold rim just inside a rectangular entry's edge, softening inwards.
void InnerRim(cairo_t* cr, ShapeSize s) {
    const double t = s.w >= 150 ? 5 : 4;
    for (int i = 3; i >= 1; --i) {
        const double inset = t + i * 2.0;
        RoundedRect(cr, inset, inset, s.w - 2 * inset, s.h - 2 * inset,
                    std::max(2.0, s.radius - inset + t / 2));
        SetColor(cr, palette::kGold, 0.12 * (4 - i));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    RoundedRect(cr, t / 2, t / 2, s.w - t, s.h - t, std::max(2.0, s.radius - t / 2 + 1));
    SetColor(cr, palette::kGold);
    cairo_set_line_width(cr, t);
    cairo_stroke(cr);
    RoundedRect(cr, 0.75, 0.75, s.w - 1.5, s.h - 1.5, s.radius);
    SetColor(cr, palette::kGoldDark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The blue body every header slot shares with the tab icons.
void SlotPill(cairo_t* cr) {
    Pill(cr, 4, 4, kBoardIconWidth - 8, kBoardIconHeight - 10, palette::kBlue);
}

}  // namespace

const char* ChoiceShapeName(ChoiceShape shape) {
    switch (shape) {
        case ChoiceShape::CardBack:
            return "card";
        case ChoiceShape::CardBackThumb:
            return "card_thumb";
        case ChoiceShape::Background:
            return "background";
        case ChoiceShape::FaceStyle:
            return "face_style";
    }
    return "";
}

Picture ChoiceCover(ChoiceShape shape) {
    const ShapeSize s = SizeOf(shape);
    return {s.w, s.h, [shape](cairo_t* cr) {
                OutlinePath(cr, shape);
                // One fill of the whole outline, so the fan's overlaps are not dimmed twice.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                cairo_set_source_rgba(cr, 0.05, 0.07, 0.14, 0.55);
                cairo_fill(cr);
            }};
}

Picture ChoiceSelected(ChoiceShape shape) {
    const ShapeSize s = SizeOf(shape);
    return {s.w, s.h, [shape, s](cairo_t* cr) {
                if (shape == ChoiceShape::FaceStyle) {
                    FanRim(cr);
                    TickBadge(cr, s.w - 20, 20, 15);
                    return;
                }
                InnerRim(cr, s);
                const double r = std::clamp(std::min(s.w, s.h) * 0.13, 11.0, 17.0);
                TickBadge(cr, s.w - r - 6, r + 6, r);
            }};
}

Picture SquareChoiceCover() {
    return {64, 64, [](cairo_t* cr) {
                RoundedRect(cr, 0, 0, 64, 64);
                cairo_set_source_rgba(cr, 0.05, 0.07, 0.14, 0.55);
                cairo_fill(cr);
            }};
}

Picture FaceStyleIcon(int style) {
    return {180, 150, [style](cairo_t* cr) {
                // Seven of clubs, queen of diamonds, ace of spades.
                const int cards[3] = {17, 38, 44};
                for (int i = 0; i < 3; ++i) {
                    cairo_save(cr);
                    FanTransform(cr, i);
                    const Picture face = style == 0   ? ClassicFace(cards[i])
                                         : style == 2 ? FourColourFace(cards[i])
                                                      : BigFace(cards[i]);
                    face.paint(cr);
                    cairo_restore(cr);
                }
            }};
}

std::string CardBackThumbName(int style) {
    return "cardback_thumb_" + std::to_string(style);
}

Picture CardBackThumb(int style) {
    return {kCardBackThumbWidth, kCardBackThumbHeight, [style](cairo_t* cr) {
                PaintCardBack(cr, style, kCardBackThumbWidth, kCardBackThumbHeight);
            }};
}

std::string BoardAvatarName(int index) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "board_avatar_%02d", index);
    return buf;
}

std::string BoardBackgroundName(int style) {
    return "board_background_" + std::to_string(style);
}

Picture BoardAvatar(int index) {
    return {kBoardIconWidth, kBoardIconHeight, [index](cairo_t* cr) {
                SlotPill(cr);
                RoundPortrait(cr, index, kBoardIconWidth / 2.0, 39, 29);
            }};
}

Picture BoardBackground(int style) {
    return {kBoardIconWidth, kBoardIconHeight, [style](cairo_t* cr) {
                SlotPill(cr);
                const Box window = {13, 12, 70, 52};
                cairo_save(cr);
                RoundedRect(cr, window.x, window.y, window.w, window.h, 8);
                cairo_clip(cr);
                // Fill the window's height; the table's sides fall outside it.
                const double k = window.h / kBackgroundHeight;
                cairo_translate(cr, window.CenterX() - kBackgroundWidth * k / 2, window.y);
                cairo_scale(cr, k, k);
                Background(style).paint(cr);
                cairo_restore(cr);
                RoundedRect(cr, window.x, window.y, window.w, window.h, 8);
                SetColor(cr, palette::kWhite);
                cairo_set_line_width(cr, 2.5);
                cairo_stroke(cr);
            }};
}

}  // namespace forge
