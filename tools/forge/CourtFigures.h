#pragma once

#include <cairo.h>

#include "tools/forge/Suits.h"

namespace forge {

// Draws the double-headed court figure of a Jack (rank 8), Queen (9) or King
// (10): the upper bust in `upper`, and the same turned round the centre of the
// card (cardW x cardH) below. Each suit dresses its courts in its own colour
// (spades blue, clubs green, diamonds amber, hearts crimson; in the
// four-colour deck spades slate and diamonds blue, as their ink) with its own
// symbol on the chest, so J, Q and K tell their suit apart at a glance.
void DrawCourt(cairo_t* cr, int rank, SuitShape suit, Box upper, double cardW, double cardH,
               SuitInks inks = SuitInks::TwoColour);

// The robe colour of a suit's courts.
Rgb CourtColor(SuitShape suit, SuitInks inks = SuitInks::TwoColour);

}  // namespace forge
