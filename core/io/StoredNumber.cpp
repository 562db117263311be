/*
 * Converts 64-bit integers to decimal text and back without throwing on damaged text. Parsing
 * trims whitespace, takes one optional sign, then accumulates digits, stopping at the nearest
 * limit.
 */
#include "core/io/StoredNumber.h"

#include <limits>

namespace NUX::CORE {

std::string FormatStoredInt64(std::int64_t value) {
    return std::to_string(value);
}

std::int64_t ParseStoredInt64(std::string_view text) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Blank text and a lone sign both end here.
    if (text.empty()) {
        return 0;
    }
    // Accumulate towards the sign's side so that the minimum fits too.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    bool saturated = false;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return 0;
        }
        const int digit = c - '0';
        // Later characters are still checked after saturation, so a huge number followed by a
        // letter gives 0, not a limit.
        if (saturated) {
            continue;
        }
        if (negative) {
            // Tested before multiplying, as signed overflow is undefined. At -922337203685477580 a
            // digit 8 passes and gives exactly kMin; a 9 saturates.
            if (value < (kMin + digit) / 10) {
                saturated = true;
                value = kMin;
                continue;
            }
            value = value * 10 - digit;
        } else {
            if (value > (kMax - digit) / 10) {
                saturated = true;
                value = kMax;
                continue;
            }
            value = value * 10 + digit;
        }
    }
    return value;
}

}  // namespace NUX::CORE
