/*
 * Turns points and chips into the showdown's strings, and reads a point total back from its own
 * text.
 */
#include "game/table/ShowdownTexts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/io/StoredNumber.h"
#include "game/services/ZANScoreHelper.h"

namespace NUX::TARVIO::ShowdownTexts {

std::string PointText(std::int32_t points) {
    return std::to_string(points);
}

std::int32_t ReadPointText(std::string_view text) {
    const std::int64_t v = NUX::CORE::ParseStoredInt64(text);
    // Clamped before the narrowing cast, so a text of 3000000000 reads as 2147483647 instead of
    // wrapping to a negative number.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::string RowResultText(std::int32_t points) {
    return points > 0 ? "+" + std::to_string(points) : std::to_string(points);
}

std::string ChipResultText(std::int64_t chips) {
    const std::string amount = ZANScoreHelper::FormatScore(chips);
    return chips < 0 ? amount : "+" + amount;
}

std::string ExpectedPointsText(double points) {
    if (!std::isfinite(points)) {
        return "+0.0";
    }
    // Rounding to whole tenths settles the sign as well: -0.04 becomes 0 tenths and prints "+0.0",
    // while -0.84 becomes -8 and prints 0.8 behind the minus sign.
    const auto tenths =
        static_cast<std::int64_t>(std::llround(std::clamp(points, -1e15, 1e15) * 10.0));
    const std::uint64_t size =
        tenths < 0 ? 0 - static_cast<std::uint64_t>(tenths) : static_cast<std::uint64_t>(tenths);
    return (tenths < 0 ? "\u2212" : "+") + std::to_string(size / 10) + "." +
           std::to_string(size % 10);
}

}  // namespace NUX::TARVIO::ShowdownTexts
