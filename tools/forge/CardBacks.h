#pragma once

#include <string>

#include <cairo.h>

#include "tools/forge/Canvas.h"

namespace forge {

inline constexpr int kCardBackCount = 4;

// Card back number `style` (0 red lattice, 1 blue diamonds, 2 green rings,
// 3 purple sunburst), the size of a face.
Picture CardBack(int style);

// Paints back `style` at any size from a thumbnail up; pattern and medallion
// keep their proportions, lines stay thick enough to read.
void PaintCardBack(cairo_t* cr, int style, double w, double h);

std::string CardBackName(int style);  // "cardback_0"

}  // namespace forge
