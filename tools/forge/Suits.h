#pragma once

#include <cairo.h>

#include "tools/forge/Style.h"

namespace forge {

// Suit order of the card index: index = rank * 4 + suit.
enum class SuitShape { Spade = 0, Club = 1, Diamond = 2, Heart = 3 };

// Red for hearts and diamonds, ink for spades and clubs.
Rgb SuitColor(SuitShape suit);

// Adds the suit's outline to the path, centred on (cx, cy), `size` pixels tall.
void SuitPath(cairo_t* cr, SuitShape suit, double cx, double cy, double size);

// Fills a suit symbol in its colour; flipped draws it upside down, as on the
// lower half of a card.
void DrawSuit(cairo_t* cr, SuitShape suit, double cx, double cy, double size, bool flipped = false);

}  // namespace forge
