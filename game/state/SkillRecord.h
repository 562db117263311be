#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/state/ZANGamePlayRecords.h"

namespace NUX::TARVIO {

// How close the player comes to the best split of each finished deal: the
// matches counted, those where the player's rows scored as much as the best
// split against the robots' rows, and the points left on the table (the best
// split's points minus the player's, added up). Every settled match adds to
// it; both statistics boards show it. Stored under its own key as
// {"matches":..,"bestFound":..,"pointsLeft":..}.
struct SkillRecord {
    using StoredState = ZANGamePlayRecords::StoredState;

    std::int64_t matches = 0;
    std::int64_t bestFound = 0;
    std::int64_t pointsLeft = 0;

    // One settled match: the player's points and the best split's. Counts
    // stop at their limits.
    void Add(std::int32_t playerPoints, std::int32_t bestPoints);

    std::string ToJson() const;
    // Empty or damaged text (not three counts, a count below 0, more best
    // matches than matches) reads as no matches yet.
    static SkillRecord FromJson(std::string_view text, StoredState* state = nullptr);

    static constexpr std::size_t kMaxStoredBytes = 1024;
    static constexpr std::size_t kMaxStoredValues = 16;

    // "Best split found: 37 %" and "Points left per match: 2.1"; a dash for
    // each while no match is counted.
    std::string BestSplitText() const;
    std::string PointsLeftText() const;
};

}  // namespace NUX::TARVIO
