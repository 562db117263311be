/*
 * Scans the text once, tracking bracket depth and whether it is inside a string, and stops at the
 * first limit passed.
 */
#include "base/JsonLimits.h"

namespace NUX::CORE {

bool FitsJsonLimits(std::string_view text, const JsonLimits& limits) {
    int depth = 0;
    std::size_t values = 1;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped byte, so an escaped quote does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > limits.maxDepth) {
                    return false;
                }
                [[fallthrough]];
            case ',':
                // For [1,2] the count goes 1, 2 at the bracket, 3 at the comma: the array and its
                // two numbers.
                if (++values > limits.maxValues) {
                    return false;
                }
                break;
            case ']':
            case '}':
                // Held at zero, so stray closing brackets cannot earn later ones extra depth.
                depth = depth > 0 ? depth - 1 : 0;
                break;
            default:
                break;
        }
    }
    return true;
}

}  // namespace NUX::CORE
