#pragma once

#include <string>

// What the fuzz targets ask of a message made from their input: one short
// line that a terminal prints as it stands.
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
