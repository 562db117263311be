#pragma once

#include <cstdint>
#include <string>

#include "game/analysis/Hindsight.h"
#include "game/analysis/WorkerPool.h"
#include "game/logic/Stage.h"

namespace NUX::TARVIO {

// What the "Review" of a settled match shows: the player's rows and their
// points, the best split of the same thirteen cards against the robots'
// actual rows (the exact hindsight search), how many of the splits would have
// scored more than the player's, and the rows the strong robot would have
// chosen before the showdown with what they would have scored against the
// same robot rows. Every figure comes from the showdown's own settlement.
struct MatchReview {
    std::string error;  // why there is no review; empty when there is one
    Stage playerRows;
    std::int32_t playerPoints = 0;
    Stage best;
    std::int32_t bestPoints = 0;
    int betterSplits = 0;
    int splits = 0;
    Stage strongRows;
    std::int32_t strongPoints = 0;
};

// Works the review out on `pool` (the table's is AnalysisPool()); the
// calling thread waits, so call it beside the frame. `seed` is the deal's (the strong robot's
// choice follows from it, so a match settled later reviews the same).
MatchReview ReviewMatch(Analysis::WorkerPool& pool, const Analysis::HindsightInput& match,
                        std::uint64_t seed);

}  // namespace NUX::TARVIO
