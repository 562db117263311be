#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// Colour channel 0..1 -> 0..255; NaN counts as 0.
inline std::uint8_t Channel(float v) {
    if (!(v > 0)) {
        return 0;
    }
    return static_cast<std::uint8_t>(std::lround(std::min(v, 1.0f) * 255.0f));
}

// Whole pixels for a size, 0 for NaN or negative, at most `max` (no float-to-int overflow).
inline int Pixels(float v, int max) {
    if (!(v > 0)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::min(v, static_cast<float>(max))));
}

}  // namespace engine
