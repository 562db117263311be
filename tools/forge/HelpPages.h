#pragma once

#include <string>

#include "tools/forge/Canvas.h"

namespace forge {

inline constexpr int kHelpWidth = 900;
inline constexpr int kHelpHeight = 560;
inline constexpr int kHelpPages = 3;
// The bottom of each page is left for the scene's page button and number.
inline constexpr int kHelpButtonBand = 108;

// The help pages, drawn at the size they are shown (text sizes are screen
// pixels at 1280x720): 0 how to play (the rows), 1 the showdown, 2 scoring
// with the points tables.
Picture HelpPage(int page);
// Its sprite name: help_howtoplay, help_showdown, help_scoring.
const char* HelpPageName(int page);

// The same content as plain UTF-8 text, for scenes that lay the text out themselves.
std::string HelpText(int page);

}  // namespace forge
