#pragma once

#include <string>

#include "tools/forge/Canvas.h"
#include "tools/forge/Suits.h"

namespace forge {

// Face pictures are indexed like the cards: index = rank * 4 + suit, with ranks
// 3, 4, ..., K, A, 2 (0 to 12) and suits spade, club, diamond, heart.
inline constexpr int kCardCount = 52;
inline constexpr int kCardWidth = 160;
inline constexpr int kCardHeight = 224;

// Rank number 0 (Three) to 12 (Two) of a card index.
constexpr int RankOf(int index) {
    return index / 4;
}

// Suit of a card index.
constexpr SuitShape SuitOf(int index) {
    return static_cast<SuitShape>(index % 4);
}

// Pips a rank shows: 2 to 10 for the number cards, 0 for courts and the ace.
constexpr int PipCount(int rank) {
    if (rank == 12) {
        return 2;
    }
    return rank <= 7 ? rank + 3 : 0;
}

// Corner text of a rank ("3" ... "10", "J", "Q", "K", "A", "2").
const char* RankText(int rank);

// The corner index: rank on top, suit right under it, both in the top-left
// corner so a fanned row, where each card hides all but its left edge, still
// shows both. The rank's ink fills `rank`; the suit fills `suit`.
struct CornerIndex {
    Box rank;
    Box suit;
};

// Share of the card's width, from its left edge, that holds the whole corner
// index of either face style. A fanned row must leave at least this much of
// every covered card in view (ASSETS.md gives the overlap the table uses).
inline constexpr double kIndexStrip = 0.36;

// Indexes of the face styles, in card pixels. The classic face, and the
// four-colour face drawn like it, repeat the index turned round in the
// bottom-right corner.
constexpr CornerIndex kClassicIndex = {{5, 8, 40, 48}, {8, 62, 34, 34}};
constexpr CornerIndex kBigIndex = {{5, 8, 52, 76}, {9, 92, 44, 44}};

// Asset names: "classic_07", "big_51", "fourcolour_12".
std::string ClassicName(int index);
std::string BigName(int index);
std::string FourColourName(int index);

// Where the classic court figure's upper half sits; the lower half is the
// same box turned round the card's centre, so the figure keeps clear of both
// corner indexes.
constexpr Box kCourtUpperHalf = {50, 8, 102, 104};

// Draws a corner index (rank and suit) in the suit's colour.
void DrawIndex(cairo_t* cr, const CornerIndex& index, int rank, SuitShape suit,
               SuitInks inks = SuitInks::TwoColour);

// The classic face: corner indexes, pips, court figure or large ace.
Picture ClassicFace(int index, SuitInks inks = SuitInks::TwoColour);

// The classic face in four inks: clubs green, diamonds blue, hearts red,
// spades black.
Picture FourColourFace(int index);

// The big face: one very large rank and suit, readable on a small screen.
Picture BigFace(int index);

// Blank card body (paper, edge, shadow-free) shared by faces and backs.
void CardBody(cairo_t* cr, double w, double h, double radius = kRadius);

}  // namespace forge
