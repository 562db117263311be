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

// Asset names: "classic_07", "big_51".
std::string ClassicName(int index);
std::string BigName(int index);

// The classic face: corner indexes, pips, court figure or large ace.
Picture ClassicFace(int index);

// The big face: one very large rank and suit, readable on a small screen.
Picture BigFace(int index);

// Blank card body (paper, edge, shadow-free) shared by faces and backs.
void CardBody(cairo_t* cr, double w, double h);

}  // namespace forge
