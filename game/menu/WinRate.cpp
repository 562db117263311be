#include "game/menu/WinRate.h"

#include <cmath>
#include <cstdio>

namespace NUX::TARVIO {

std::string WinRateText(std::int32_t wins, std::int32_t losses) {
    // Damaged counts below zero count as none.
    const float w = wins > 0 ? static_cast<float>(wins) : 0.0f;
    const float l = losses > 0 ? static_cast<float>(losses) : 0.0f;
    if (l == 0) {
        return "100%";
    }
    const float rate = w / (w + l) * 100.0f;
    // Two decimals, halves rounded away from zero (3.125 -> 3.13).
    const double hundredths = std::floor(static_cast<double>(rate) * 100.0 + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", hundredths / 100.0);
    return text;
}

}  // namespace NUX::TARVIO
