#pragma once

#include <string>

namespace fuzzing {

// An error a player reads: one line of printable characters, not a page.
inline bool OneShortPrintableLine(const std::string& text) {
    if (text.size() > 1024) {
        return false;
    }
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

}  // namespace fuzzing
