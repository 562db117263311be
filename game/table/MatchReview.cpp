/*
 * Builds the review of a settled match. The exact split search gives the best rows and the
 * player's figures, the strong robot's rows are chosen from the same hand, and those rows are
 * settled against the robots' actual rows so that their points compare with the others. When the
 * search reports an error, the review comes back with that text alone.
 */
#include "game/table/MatchReview.h"

#include "game/analysis/Seats.h"
#include "game/analysis/StrongRobot.h"
#include "game/logic/ZANGameLogic.h"
#include "game/logic/ZANLogic.h"

namespace NUX::TARVIO {
namespace {

// What `rows` in the player's seat score against the match's robot rows.
std::int32_t PointsOf(const Analysis::HindsightInput& match, const Stage& rows) {
    const ZANGameLogic logic;
    const ZANLogic& classify = ZANLogic::Instance();
    SeatArray<Analysis::SeatPlay> seats{};
    for (int s = 0; s < kSeats; ++s) {
        // Robot rows are stored without the player, so seat 1 reads robotRows[0].
        const Stage& played = s == 0 ? rows : match.robotRows[s - 1];
        seats[s] =
            Analysis::PlayedSeat(s, played, classify.CheckTypeFullCards(match.hands[s]), logic);
    }
    return ScoreShowdownFor(Analysis::TableOf(seats, match.robotPresent), 0).points;
}

}  // namespace

MatchReview ReviewMatch(Analysis::WorkerPool& pool, const Analysis::HindsightInput& match,
                        std::uint64_t seed) {
    MatchReview review;
    const Analysis::HindsightResult best = Analysis::FindBestSplit(pool, match);
    if (!best.error.empty()) {
        review.error = best.error;
        return review;
    }
    review.playerRows = match.playerRows;
    review.playerPoints = best.playerPoints;
    review.best = best.best;
    review.bestPoints = best.bestPoints;
    review.betterSplits = best.betterSplits;
    review.splits = best.splits;
    // Hand 0 is the player's, so the robot arranges the same cards the player had.
    review.strongRows = Analysis::StrongRobotStage(match.hands[0], 0, seed);
    review.strongPoints = PointsOf(match, review.strongRows);
    return review;
}

}  // namespace NUX::TARVIO
