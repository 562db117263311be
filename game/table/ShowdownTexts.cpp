#include "game/table/ShowdownTexts.h"

#include <algorithm>
#include <limits>

#include "core/io/StoredNumber.h"
#include "game/menu/ZANScoreHelper.h"

namespace NUX::TARVIO::ShowdownTexts {

std::string PointText(std::int32_t points) {
    return std::to_string(points);
}

std::int32_t ReadPointText(std::string_view text) {
    const std::int64_t v = NUX::CORE::ParseStoredInt64(text);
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

}  // namespace NUX::TARVIO::ShowdownTexts
