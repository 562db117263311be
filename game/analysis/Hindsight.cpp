/*
 * Scores the splits of the player's hand against one fixed table and merges the outcomes into a
 * single answer. FindBestSplit first has CheckHindsight refuse unusable input, then settles the
 * table as played, which gives both the score to beat and the robot seats that stay unchanged
 * throughout. Pool tasks each take a run of consecutive backs, swap split after split into their
 * own copy of that table and leave one Best in their own slot. The slots are then merged in task
 * order, so the outcome does not depend on which worker finished first.
 */
#include "game/analysis/Hindsight.h"

#include <algorithm>
#include <vector>

#include "game/analysis/Seats.h"
#include "game/analysis/Splits.h"
#include "game/logic/ZANLogic.h"

namespace NUX::TARVIO::Analysis {
namespace {

// Backs per task: 39 tasks of 33 backs (1,848 splits each).
constexpr int kBacksPerTask = 33;

// Relies on `hand` holding thirteen cards: the row sizes add up to 5 + 5 + 3 = 13, so a card
// shared by two rows would leave at most twelve in the union, which could not equal the hand.
bool IsSplitOf(const Stage& rows, std::uint64_t hand) {
    return NUX::CORE::PopCount(rows.back.Mask()) == 5 &&
           NUX::CORE::PopCount(rows.middle.Mask()) == 5 &&
           NUX::CORE::PopCount(rows.front.Mask()) == 3 && rows.Mask() == hand;
}

bool IsEmpty(const Stage& rows) {
    return rows.Mask() == 0;
}

// An index of -1 means nothing is settled yet; points cannot signal that, since 0 may be a real
// score.
struct Best {
    int index = -1;
    std::int32_t points = 0;
    int better = 0;
};

}  // namespace

std::optional<std::string> CheckHindsight(const HindsightInput& in) {
    if (const auto problem = DealSampler::Check(in.hands)) {
        return problem;
    }
    // Sizes are checked before rows because IsSplitOf needs a thirteen-card hand.
    for (int s = 0; s < kSeats; ++s) {
        if (NUX::CORE::PopCount(in.hands[static_cast<std::size_t>(s)]) != 13) {
            return "seat " + std::to_string(s) + " does not hold thirteen cards";
        }
    }
    const ZANLogic& logic = ZANLogic::Instance();
    if (logic.CheckTypeFullCards(in.hands[0]) == ZANFullCardType::Unknown &&
        !IsSplitOf(in.playerRows, in.hands[0])) {
        return "the player's rows are not a split of the player's cards";
    }
    for (int s = 1; s < kSeats; ++s) {
        const Stage& rows = in.robotRows[static_cast<std::size_t>(s - 1)];
        const std::uint64_t hand = in.hands[static_cast<std::size_t>(s)];
        if (logic.CheckTypeFullCards(hand) == ZANFullCardType::Unknown && !IsEmpty(rows) &&
            !IsSplitOf(rows, hand)) {
            return "robot " + std::to_string(s) + "'s rows are not a split of its cards";
        }
    }
    return std::nullopt;
}

HindsightResult FindBestSplit(WorkerPool& pool, const HindsightInput& in) {
    HindsightResult result;
    if (const auto problem = CheckHindsight(in)) {
        result.error = *problem;
        return result;
    }
    const ZANGameLogic logic;
    const ZANLogic& classify = ZANLogic::Instance();
    std::array<SeatPlay, kSeats> seats{};
    seats[0] = PlayedSeat(0, in.playerRows, classify.CheckTypeFullCards(in.hands[0]), logic);
    for (int s = 1; s < kSeats; ++s) {
        const std::uint64_t hand = in.hands[static_cast<std::size_t>(s)];
        seats[static_cast<std::size_t>(s)] =
            PlayedSeat(s, in.robotRows[static_cast<std::size_t>(s - 1)],
                       classify.CheckTypeFullCards(hand), logic);
    }
    const ShowdownTable played = TableOf(seats, in.robotPresent);
    result.playerPoints = ScoreShowdownFor(played, 0).points;

    const std::int32_t own = result.playerPoints;
    const Splits splits(in.hands[0], 0, logic);
    // Rounded up so that no back is dropped: (1287 + 32) / 33 = 39.
    const int tasks = (Splits::kBacks + kBacksPerTask - 1) / kBacksPerTask;
    // Each slot is written by its own task alone, and `splits` and `played` are only read, so the
    // workers need no lock.
    std::vector<Best> best(static_cast<std::size_t>(tasks));
    pool.Run(tasks, [&](int, int task) {
        ShowdownTable table = played;
        // The player's seat keeps its hand-wide figures; each split rewrites
        // only its rows. Results stay on this worker's stack until the end:
        // neighbouring tasks' results share cache lines.
        SeatPlay play{table.seats[0], table.playerBusted};
        Best mine;
        const int first = task * kBacksPerTask;
        const int last = std::min(first + kBacksPerTask, Splits::kBacks);
        splits.ForEach(
            first, last,
            [&](int i, const Splits::Row& b, const Splits::Row& m, const Splits::Row& f) {
                splits.Reseat(b, m, f, play);
                table.seats[0] = play.seat;
                table.playerBusted = play.busted;
                const std::int32_t points = ScoreShowdownFor(table, 0).points;
                // A tie does not replace the earlier split, so the lowest index in the task stays.
                if (mine.index < 0 || points > mine.points) {
                    mine.index = i;
                    mine.points = points;
                }
                mine.better += points > own;
            });
        best[static_cast<std::size_t>(task)] = mine;
    });

    // Tasks in split order: the first best split wins a tie.
    Best total;
    // If splits 100 and 1900 tie for the most points, they come from tasks 0 and 1; 100 wins
    // because task 0 is merged first.
    for (const Best& b : best) {
        if (b.index >= 0 && (total.index < 0 || b.points > total.points)) {
            total.index = b.index;
            total.points = b.points;
        }
        total.better += b.better;
    }
    result.best = splits.StageOf(total.index);
    result.bestPoints = total.points;
    result.betterSplits = total.better;
    result.splits = Splits::kCount;
    return result;
}

}  // namespace NUX::TARVIO::Analysis
