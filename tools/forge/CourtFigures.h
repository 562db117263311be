#pragma once

#include <cairo.h>

#include "tools/forge/Suits.h"

namespace forge {

// Draws the double-headed court figure of a Jack (rank 8), Queen (9) or King
// (10) into the frame (x, y, w, h): the upper bust, mirrored below the middle.
void DrawCourt(cairo_t* cr, int rank, SuitShape suit, double x, double y, double w, double h);

}  // namespace forge
