#pragma once

#include <cstddef>
#include <limits>
#include <string_view>

namespace NUX::CORE {

// Bounds on what a JSON text may cost a tree parser, checked before parsing
// it: how deeply arrays and objects nest, and how many values it holds.
struct JsonLimits {
    int maxDepth = 8;
    std::size_t maxValues = std::numeric_limits<std::size_t>::max();
};

// True when the text stays within the limits. One pass over the bytes, no
// allocation; strings (escapes included) are skipped, and every opening
// bracket and every comma outside them counts as a value, an upper bound.
// Malformed text is left for the parser to refuse.
bool FitsJsonLimits(std::string_view text, const JsonLimits& limits);

}  // namespace NUX::CORE
