/*
 * Formats a remaining time by taking off whole hours, then whole minutes, then whole seconds:
 * 3725.9 gives 1, 2 and 5, shown as "01 : 02 : 05".
 */
#include "game/menu/Countdown.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace NUX::TARVIO {

std::string CountdownText(double seconds) {
    // NaN and negatives alike: nothing left.
    const double r = seconds > 0 ? seconds : 0;
    // Hours do not wrap into days: 90000 seconds gives 25.
    const auto h = static_cast<std::int64_t>(r / 3600);
    const auto m = static_cast<std::int64_t>((r - 3600.0 * static_cast<double>(h)) / 60);
    const auto s = static_cast<std::int64_t>(r - 3600.0 * static_cast<double>(h) -
                                             60.0 * static_cast<double>(m));
    char text[64];
    std::snprintf(text, sizeof text, "%02lld : %02lld : %02lld", static_cast<long long>(h),
                  static_cast<long long>(m), static_cast<long long>(s));
    return text;
}

}  // namespace NUX::TARVIO
