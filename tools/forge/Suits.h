#pragma once

#include <cairo.h>

#include "tools/forge/Style.h"

namespace forge {

// Suit order of the card index: index = rank * 4 + suit.
enum class SuitShape { Spade = 0, Club = 1, Diamond = 2, Heart = 3 };

// The inks a deck prints its suits in: two (hearts and diamonds red, spades
// and clubs black) or four (clubs green and diamonds blue besides), for
// players who tell the suits by colour.
enum class SuitInks { TwoColour, FourColour };

// Two colours: red for hearts and diamonds, ink for spades and clubs. Four:
// spades ink, clubs green, diamonds blue, hearts red.
Rgb SuitColor(SuitShape suit, SuitInks inks = SuitInks::TwoColour);

// Adds the suit's outline to the path, centred on (cx, cy), `size` pixels tall.
void SuitPath(cairo_t* cr, SuitShape suit, double cx, double cy, double size);

// Fills a suit symbol in its colour; flipped draws it upside down, as on the
// lower half of a card.
void DrawSuit(cairo_t* cr, SuitShape suit, double cx, double cy, double size, bool flipped = false,
              SuitInks inks = SuitInks::TwoColour);

}  // namespace forge
