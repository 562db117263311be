#pragma once

#include <cairo.h>

#include <cstdint>

// One look for the whole game: a single palette, one corner radius and the
// DejaVu family. Every picture builds on these helpers.
namespace forge {

struct Rgb {
    double r, g, b;
};

// Colour from 0xRRGGBB.
constexpr Rgb Hex(std::uint32_t v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

// Mixes two colours; t = 0 gives a, t = 1 gives b.
constexpr Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

namespace palette {
inline constexpr Rgb kInk = Hex(0x1B1E2B);          // black suits, dark text
inline constexpr Rgb kRed = Hex(0xD0263A);          // red suits
inline constexpr Rgb kClubGreen = Hex(0x15803A);    // four-colour clubs
inline constexpr Rgb kDiamondBlue = Hex(0x1E5BC6);  // four-colour diamonds
inline constexpr Rgb kPaper = Hex(0xFCFAF4);        // card faces
inline constexpr Rgb kPaperEdge = Hex(0xD9D3C4);
inline constexpr Rgb kGold = Hex(0xF2C14E);
inline constexpr Rgb kGoldDark = Hex(0xB07F1C);
inline constexpr Rgb kNavy = Hex(0x22304F);  // dialogs
inline constexpr Rgb kNavyDark = Hex(0x151D33);
inline constexpr Rgb kWhite = Hex(0xFFFFFF);
inline constexpr Rgb kGreen = Hex(0x3AA657);  // confirm, positive buttons
inline constexpr Rgb kBlue = Hex(0x2F7ED8);
inline constexpr Rgb kOrange = Hex(0xF0892B);
inline constexpr Rgb kPurple = Hex(0x7A4BC2);
inline constexpr Rgb kGray = Hex(0x8C93A3);
inline constexpr Rgb kSkin1 = Hex(0xF3D2B3);
inline constexpr Rgb kSkin2 = Hex(0xD9A47E);
inline constexpr Rgb kSkin3 = Hex(0x9C6B4A);
}  // namespace palette

// The one corner radius of cards, buttons, labels and dialogs, in pixels.
inline constexpr double kRadius = 12.0;

// Typeface family of every text.
inline constexpr const char* kFontFamily = "DejaVu Sans";

// Narrow family of the card indexes, where width is scarce.
inline constexpr const char* kCondensedFamily = "DejaVu Sans Condensed";

// A rectangle in picture pixels.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    constexpr double Right() const { return x + w; }
    constexpr double Bottom() const { return y + h; }
    constexpr double CenterX() const { return x + w / 2; }
    constexpr double CenterY() const { return y + h / 2; }
};

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
// The selection pictures' gold rim along the current path, kept: a faint
// glow `glow` wide under a solid line `line` wide.
void StrokeGoldRim(cairo_t* cr, double glow, double line);

// Path of a rectangle with rounded corners.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius = kRadius);

// Vertical two-colour gradient fill of the current path (kept).
void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);

// Soft drop shadow under a rounded rectangle.
void Shadow(cairo_t* cr, double x, double y, double w, double h, double radius = kRadius);

enum class Weight { Regular, Bold };

// Selects the family at a pixel size.
void UseFont(cairo_t* cr, double size, Weight weight = Weight::Bold,
             const char* family = kFontFamily);

// Fills text so its ink is exactly the box's height, centred across the box;
// it is squeezed sideways only when it would be wider than the box. Card
// indexes use it so every rank, "10" and the descending "J" included, stands
// the same height.
void TextFillBox(cairo_t* cr, const char* text, Box box, const char* family = kCondensedFamily);

// Draws text centred on (cx, cy); the size shrinks until the text fits maxWidth.
void TextCentered(cairo_t* cr, const char* text, double cx, double cy, double size, double maxWidth,
                  Weight weight = Weight::Bold);

// Draws text with its left end at x and centred vertically on cy.
void TextLeft(cairo_t* cr, const char* text, double x, double cy, double size,
              Weight weight = Weight::Regular);

// Width of text at the current font.
double TextWidth(cairo_t* cr, const char* text);

// Path of a five-pointed star, point up, of outer radius r.
void StarPath(cairo_t* cr, double cx, double cy, double r);

// The glossy pill every button and label shares: gradient body, darker rim, top shine.
void Pill(cairo_t* cr, double x, double y, double w, double h, Rgb base, double radius = kRadius);

}  // namespace forge
