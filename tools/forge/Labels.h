#pragma once

#include <string>

#include "tools/forge/Canvas.h"

namespace forge {

// Hand-kind labels shown beside the rows, indexed by label number 0 to 26.
inline constexpr int kLabelCount = 27;
inline constexpr int kLabelWidth = 240;
inline constexpr int kLabelHeight = 56;

// Caption of a label ("High Card", ..., "Three Straights").
const char* LabelText(int index);

// Small tag beside the caption for the bonus variants, or "" for none.
const char* LabelTag(int index);

Picture Label(int index);

std::string LabelName(int index);  // "rank_00"

}  // namespace forge
