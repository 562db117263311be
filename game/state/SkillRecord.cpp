/*
 * Keeps three running counts of how well deals were split, stores them as JSON and words them for
 * display. Reading is all or nothing: one bad count, or more best matches than matches, makes
 * FromJson return an empty record. Add keeps to the same rule, as it raises bestFound only
 * together with matches.
 */
#include "game/state/SkillRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "base/Saturating.h"
#include "core/io/StoredRecord.h"

namespace NUX::TARVIO {
namespace {

using NUX::CORE::StoredJson;

constexpr const char* kNoMatches = "\u2013";

bool ReadCount(const StoredJson& j, const char* name, std::int64_t& out) {
    const auto it = j.find(name);
    // A fraction such as 3.0 or a quoted "3" is refused as well as an absent name.
    if (it == j.end() || !it->is_number_integer()) {
        return false;
    }
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        // A larger value would turn negative in the cast below.
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return false;
        }
        out = static_cast<std::int64_t>(v);
    } else {
        out = it->get<std::int64_t>();
    }
    return out >= 0;
}

}  // namespace

// Add(4, 10) counts a match and 6 points left; Add(10, 10) counts a match and a best split. The
// points are widened before subtracting, as the difference of two int32 values may not fit in one.
void SkillRecord::Add(std::int32_t playerPoints, std::int32_t bestPoints) {
    // The player's rows are one of the splits: the best scores at least as much.
    const std::int64_t gap = std::max<std::int64_t>(
        0, static_cast<std::int64_t>(bestPoints) - static_cast<std::int64_t>(playerPoints));
    matches = NUX::CORE::SaturatingAdd(matches, 1);
    if (gap == 0) {
        bestFound = NUX::CORE::SaturatingAdd(bestFound, 1);
    }
    pointsLeft = NUX::CORE::SaturatingAdd(pointsLeft, gap);
}

std::string SkillRecord::ToJson() const {
    StoredJson j;
    j["matches"] = matches;
    j["bestFound"] = bestFound;
    j["pointsLeft"] = pointsLeft;
    return NUX::CORE::ToStoredText(j);
}

SkillRecord SkillRecord::FromJson(std::string_view text, StoredState* state) {
    const std::optional<StoredJson> j = NUX::CORE::FromStoredText(
        text, {.maxBytes = kMaxStoredBytes, .maxValues = kMaxStoredValues});
    SkillRecord r;
    // The chain stops at the first bad count, which can leave r partly filled; that is why r is
    // returned only when whole is true.
    const bool whole = j && j->is_object() && ReadCount(*j, "matches", r.matches) &&
                       ReadCount(*j, "bestFound", r.bestFound) &&
                       ReadCount(*j, "pointsLeft", r.pointsLeft) && r.bestFound <= r.matches;
    // Empty text is reported as Absent, so a caller can tell a first run from damaged data
    // although both give an empty record.
    if (state != nullptr) {
        *state = text.empty() ? StoredState::Absent
                 : whole      ? StoredState::Whole
                              : StoredState::Damaged;
    }
    return whole ? r : SkillRecord{};
}

std::string SkillRecord::BestSplitText() const {
    if (matches <= 0) {
        return std::string("Best split found: ") + kNoMatches;
    }
    // Rounds to the nearest whole number, halves upward: 1 of 3 gives 33, and 199 of 200 is 99.5
    // and shows as 100.
    const auto percent = static_cast<long long>(
        std::llround(100.0 * static_cast<double>(bestFound) / static_cast<double>(matches)));
    return "Best split found: " + std::to_string(percent) + " %";
}

std::string SkillRecord::PointsLeftText() const {
    if (matches <= 0) {
        return std::string("Points left per match: ") + kNoMatches;
    }
    // The longest figure, the int64 limit over one match, takes 19 digits, a point and one
    // decimal, so 32 characters hold it.
    char figure[32];
    std::snprintf(figure, sizeof figure, "%.1f",
                  static_cast<double>(pointsLeft) / static_cast<double>(matches));
    return std::string("Points left per match: ") + figure;
}

}  // namespace NUX::TARVIO
