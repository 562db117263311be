#pragma once

#include <string>

#include "tools/forge/Canvas.h"

namespace forge {

inline constexpr int kHelpWidth = 900;
inline constexpr int kHelpHeight = 560;

// The two help pages: 0 how to play, 1 scoring with the points tables.
Picture HelpPage(int page);

// The same content as plain UTF-8 text, for scenes that lay the text out themselves.
std::string HelpText(int page);

}  // namespace forge
