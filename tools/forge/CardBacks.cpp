#include "tools/forge/CardBacks.h"

#include <cmath>

#include "tools/forge/CardFaces.h"
#include "tools/forge/Style.h"

namespace forge {

namespace {

struct BackColors {
    Rgb base;
    Rgb pattern;
};

constexpr BackColors kBackColors[kCardBackCount] = {
    {Hex(0xB3202F), Hex(0xE2505D)},
    {Hex(0x1F4F96), Hex(0x4C82D0)},
    {Hex(0x1D7345), Hex(0x49A86F)},
    {Hex(0x5B2E91), Hex(0x8B5CC7)},
};

void Lattice(cairo_t* cr, double w, double h, Rgb c) {
    SetColor(cr, c);
    cairo_set_line_width(cr, 2);
    for (double d = -h; d < w + h; d += 12) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h, 0);
    }
    cairo_stroke(cr);
}

void Diamonds(cairo_t* cr, double w, double h, Rgb c) {
    SetColor(cr, c);
    cairo_set_line_width(cr, 2);
    for (double r = 8; r < w + h; r += 12) {
        cairo_move_to(cr, w / 2, h / 2 - r);
        cairo_line_to(cr, w / 2 + r, h / 2);
        cairo_line_to(cr, w / 2, h / 2 + r);
        cairo_line_to(cr, w / 2 - r, h / 2);
        cairo_close_path(cr);
    }
    cairo_stroke(cr);
}

void Rings(cairo_t* cr, double w, double h, Rgb c) {
    SetColor(cr, c);
    cairo_set_line_width(cr, 2);
    for (double y = 0; y <= h + 16; y += 16) {
        const double shift = (static_cast<int>(y / 16) % 2) * 8;
        for (double x = -shift; x <= w + 16; x += 16) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 6, 0, 2 * M_PI);
        }
    }
    cairo_stroke(cr);
}

void Sunburst(cairo_t* cr, double w, double h, Rgb c) {
    SetColor(cr, c);
    for (int i = 0; i < 36; i += 2) {
        const double a0 = i * M_PI / 18, a1 = (i + 1) * M_PI / 18;
        cairo_move_to(cr, w / 2, h / 2);
        cairo_line_to(cr, w / 2 + std::cos(a0) * 300, h / 2 + std::sin(a0) * 300);
        cairo_line_to(cr, w / 2 + std::cos(a1) * 300, h / 2 + std::sin(a1) * 300);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

// Gold medallion with the four suits, the same on every back.
void Medallion(cairo_t* cr, double cx, double cy, Rgb base) {
    cairo_arc(cr, cx, cy, 34, 0, 2 * M_PI);
    SetColor(cr, base);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::kGold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 27, 0, 2 * M_PI);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const SuitShape suits[4] = {SuitShape::Spade, SuitShape::Heart, SuitShape::Club,
                                SuitShape::Diamond};
    const double off[4][2] = {{0, -12}, {12, 0}, {0, 12}, {-12, 0}};
    for (int i = 0; i < 4; ++i) {
        SuitPath(cr, suits[i], cx + off[i][0], cy + off[i][1], 13);
        SetColor(cr, palette::kGold);
        cairo_fill(cr);
    }
}

}  // namespace

std::string CardBackName(int style) {
    return "cardback_" + std::to_string(style);
}

Picture CardBack(int style) {
    return {kCardWidth, kCardHeight, [style](cairo_t* cr) {
                const double w = kCardWidth, h = kCardHeight;
                const BackColors c = kBackColors[style % kCardBackCount];
                CardBody(cr, w, h);
                const double m = 9;
                cairo_save(cr);
                RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, kRadius - 5);
                SetColor(cr, c.base);
                cairo_fill_preserve(cr);
                cairo_clip(cr);
                switch (style % kCardBackCount) {
                    case 0:
                        Lattice(cr, w, h, c.pattern);
                        break;
                    case 1:
                        Diamonds(cr, w, h, c.pattern);
                        break;
                    case 2:
                        Rings(cr, w, h, c.pattern);
                        break;
                    default:
                        Sunburst(cr, w, h, c.pattern);
                        break;
                }
                cairo_restore(cr);
                RoundedRect(cr, m + 5, m + 5, w - 2 * m - 10, h - 2 * m - 10, kRadius - 8);
                SetColor(cr, palette::kGold);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                Medallion(cr, w / 2, h / 2, c.base);
            }};
}

}  // namespace forge
