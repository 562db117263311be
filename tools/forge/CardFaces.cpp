/*
 * Draws the card fronts in a classic style, a four-colour variant and a big-index style, along
 * with their asset names. A face starts with CardBody, since the paper would cover anything drawn
 * earlier, then gets its index and its middle: a court figure, an ace or a field of pips. Ranks
 * count from 0 for "3" up to 12 for "2", the order RankText spells out, so the tests on rank
 * numbers here depend on that table. Other drawing code can reuse CardBody and DrawIndex.
 */
#include "tools/forge/CardFaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/forge/CourtFigures.h"

namespace forge {

namespace {

struct Pip {
    double x, y;  // fractions of the pip field
};

// Pip layouts of 2 to 10, as on printed cards; pips below the middle are turned over.
constexpr double kL = 0.0, kC = 0.5, kR = 1.0;
// Indexed directly by pip count, hence the two empty entries for 0 and 1. The table is built on
// the first call and then shared.
const std::array<std::vector<Pip>, 11>& Layouts() {
    static const std::array<std::vector<Pip>, 11> layouts = {{
        {},
        {},
        {{kC, 0}, {kC, 1}},
        {{kC, 0}, {kC, 0.5}, {kC, 1}},
        {{kL, 0}, {kR, 0}, {kL, 1}, {kR, 1}},
        {{kL, 0}, {kR, 0}, {kC, 0.5}, {kL, 1}, {kR, 1}},
        {{kL, 0}, {kR, 0}, {kL, 0.5}, {kR, 0.5}, {kL, 1}, {kR, 1}},
        {{kL, 0}, {kR, 0}, {kC, 0.25}, {kL, 0.5}, {kR, 0.5}, {kL, 1}, {kR, 1}},
        {{kL, 0}, {kR, 0}, {kC, 0.25}, {kL, 0.5}, {kR, 0.5}, {kC, 0.75}, {kL, 1}, {kR, 1}},
        {{kL, 0},
         {kR, 0},
         {kL, 1.0 / 3},
         {kR, 1.0 / 3},
         {kC, 0.5},
         {kL, 2.0 / 3},
         {kR, 2.0 / 3},
         {kL, 1},
         {kR, 1}},
        {{kL, 0},
         {kR, 0},
         {kC, 1.0 / 6},
         {kL, 1.0 / 3},
         {kR, 1.0 / 3},
         {kL, 2.0 / 3},
         {kR, 2.0 / 3},
         {kC, 5.0 / 6},
         {kL, 1},
         {kR, 1}},
    }};
    return layouts;
}

std::string Indexed(const char* prefix, int index) {
    char buf[32];
    // Pads to two digits, so 7 becomes "classic_07" and names sort in index order.
    std::snprintf(buf, sizeof buf, "%s_%02d", prefix, index);
    return buf;
}

// The index in the top-left corner, and the same turned round bottom-right.
void CornerIndexes(cairo_t* cr, int rank, SuitShape suit, SuitInks inks, double w, double h) {
    for (int turn = 0; turn < 2; ++turn) {
        cairo_save(cr);
        if (turn == 1) {
            // Moving the origin to the far corner and turning by half a circle sends (x, y) to (w
            // - x, h - y), so the same DrawIndex call serves both corners.
            cairo_translate(cr, w, h);
            cairo_rotate(cr, M_PI);
        }
        DrawIndex(cr, kClassicIndex, rank, suit, inks);
        cairo_restore(cr);
    }
}

// Pip field between the two corner indexes: narrow enough that no pip
// touches an index, tall enough that ten pips keep apart.
constexpr Box kPipField = {59, 38, 42, 148};

void Pips(cairo_t* cr, int count, SuitShape suit, SuitInks inks) {
    // Nine and ten have more rows, so their pips are slightly smaller to keep apart.
    const double size = count >= 9 ? 24 : 26;
    for (const Pip& p : Layouts()[count]) {
        // The field holds pip centres, not edges, so pips stick out of it by half their size. For
        // example, (kR, 0.5) lands at x 59 + 42 = 101 and y 38 + 74 = 112.
        const double x = kPipField.x + kPipField.w * p.x;
        const double y = kPipField.y + kPipField.h * p.y;
        // The comparison is strict, so pips exactly on the middle line stay upright.
        DrawSuit(cr, suit, x, y, size, p.y > 0.5, inks);
    }
}

void Ace(cairo_t* cr, SuitShape suit, SuitInks inks, double w, double h) {
    if (suit == SuitShape::Spade) {
        // The ace of spades carries the usual ornament: a gold ring behind a larger pip.
        cairo_arc(cr, w / 2, h / 2, 44, 0, 2 * M_PI);
        SetColor(cr, palette::kGold, 0.25);
        cairo_fill_preserve(cr);
        SetColor(cr, palette::kGoldDark);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        DrawSuit(cr, suit, w / 2, h / 2, 70, false, inks);
        return;
    }
    DrawSuit(cr, suit, w / 2, h / 2, 64, false, inks);
}

}  // namespace

void DrawIndex(cairo_t* cr, const CornerIndex& index, int rank, SuitShape suit, SuitInks inks) {
    SetColor(cr, SuitColor(suit, inks));
    TextFillBox(cr, RankText(rank), index.rank);
    // The smaller side is used so the suit fits the box in both directions and sits at its centre.
    const double size = std::min(index.suit.w, index.suit.h);
    DrawSuit(cr, suit, index.suit.CenterX(), index.suit.CenterY(), size, false, inks);
}

const char* RankText(int rank) {
    static constexpr const char* kText[13] = {"3",  "4", "5", "6", "7", "8", "9",
                                              "10", "J", "Q", "K", "A", "2"};
    // A rank outside 0 to 12 gives an empty string rather than reading past the table.
    return (rank >= 0 && rank < 13) ? kText[rank] : "";
}

std::string ClassicName(int index) {
    return Indexed("classic", index);
}
std::string BigName(int index) {
    return Indexed("big", index);
}
std::string FourColourName(int index) {
    return Indexed("fourcolour", index);
}

void CardBody(cairo_t* cr, double w, double h, double radius) {
    // The 1 px inset keeps the 2 px edge line, which is centred on the path, wholly inside the
    // card.
    RoundedRect(cr, 1, 1, w - 2, h - 2, radius);
    SetColor(cr, palette::kPaper);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::kPaperEdge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

Picture ClassicFace(int index, SuitInks inks) {
    return {kCardWidth, kCardHeight, [index, inks](cairo_t* cr) {
                const double w = kCardWidth, h = kCardHeight;
                const int rank = RankOf(index);
                const SuitShape suit = SuitOf(index);
                CardBody(cr, w, h);
                CornerIndexes(cr, rank, suit, inks, w, h);
                // Ranks 8 to 10 are J, Q and K, and 11 is the ace. The "2" is rank 12 and so
                // reaches the pip branch along with 3 to 10; PipCount has to return an index that
                // Layouts holds.
                if (rank >= 8 && rank <= 10) {
                    DrawCourt(cr, rank, suit, kCourtUpperHalf, w, h, inks);
                } else if (rank == 11) {
                    Ace(cr, suit, inks, w, h);
                } else {
                    Pips(cr, PipCount(rank), suit, inks);
                }
            }};
}

Picture FourColourFace(int index) {
    return ClassicFace(index, SuitInks::FourColour);
}

Picture BigFace(int index) {
    return {kCardWidth, kCardHeight, [index](cairo_t* cr) {
                const double w = kCardWidth, h = kCardHeight;
                const int rank = RankOf(index);
                const SuitShape suit = SuitOf(index);
                CardBody(cr, w, h);
                // Drawn once, in the top-left corner, unlike the classic face, which repeats its
                // index turned round.
                DrawIndex(cr, kBigIndex, rank, suit);
                // The large suit keeps right of the index strip, so a covered
                // card shows only its index.
                DrawSuit(cr, suit, w * 0.68, h * 0.75, 80);
            }};
}

}  // namespace forge
