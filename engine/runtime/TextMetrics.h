#pragma once

#include <string_view>

#include "engine/base/DrawList.h"

namespace engine {

// Text metrics for runs without a renderer (tests, tools): fixed advances per
// character, close to DejaVu Sans, so that sizes, alignment, fitting and hit
// tests of texts are sensible and the same on every machine, with no font.
// Lines break at '\n' and, with maxWidth > 0, between words, like drawing.

// Width in world units of one line at a line height.
float FallbackTextWidth(std::string_view utf8, float lineHeight);
// Widest line and total height, in world units, of the block a text makes.
Vec2 FallbackTextBlock(std::string_view utf8, float lineHeight, float maxWidth);

}  // namespace engine
