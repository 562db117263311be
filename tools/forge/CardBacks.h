#pragma once

#include <string>

#include "tools/forge/Canvas.h"

namespace forge {

inline constexpr int kCardBackCount = 4;

// Card back number `style` (0 red lattice, 1 blue diamonds, 2 green rings,
// 3 purple sunburst), the size of a face.
Picture CardBack(int style);

std::string CardBackName(int style);  // "cardback_0"

}  // namespace forge
