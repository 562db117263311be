#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "game/analysis/DealSampler.h"
#include "game/analysis/WorkerPool.h"
#include "game/logic/Showdown.h"
#include "game/logic/Stage.h"

// What an arrangement is worth: the expected points of one seat's
// arrangements at the showdown, against three seats that play the game's
// robot (_AIGetStageMax, special hands and the player's special arrangements
// as the table treats them), settled by ScoreShowdown. The unseen cards are
// dealt at random (or, when there are few enough completions, every one of
// them once), and every arrangement of a query is settled against the same
// deals, so their differences are measured far more closely than each value.
namespace NUX::TARVIO::Analysis {

struct PointsRequest {
    // Whose points; that seat's thirteen cards must be in known[seat].
    int seat = 0;
    // Cards known to sit with each seat; the rest of the deck is dealt at random.
    Hands known{};
    // Arrangements of known[seat], each estimated.
    std::vector<Stage> arrangements;
    // Robot seat s sits at the table when robotPresent[s - 1].
    std::array<bool, kSeats - 1> robotPresent{true, true, true};
    // Sampled deals per arrangement, numbered from firstDeal: a later query
    // with the same seed can go on where an earlier one stopped.
    int deals = 2000;
    std::int64_t firstDeal = 0;
    std::uint64_t seed = 0;
    // Count every completion once instead when there are no more than
    // `deals` (and the numbering starts at 0).
    bool exhaustive = true;
    // When above 0: after `deals`, go on in rounds of numbered deals while
    // the best arrangement's (highest mean) standard error is still at or
    // above this, up to maxDeals in all. Each round's size follows from the
    // whole-number sums alone, so the figures still depend on the seed alone.
    double targetError = 0;
    int maxDeals = 0;
};

struct PointsEstimate {
    double mean = 0;           // points of the seat per match
    double standardError = 0;  // of the mean; 0 when exact
    double swept = 0;          // probability that some seat sweeps this one
    double sweeping = 0;       // probability that this seat sweeps at least one other
    double misSet = 0;         // probability that the rows count as mis-set
    std::int64_t deals = 0;    // deals behind the figures
    std::int64_t points = 0;   // their points added up: mean = points / deals
    bool exact = false;        // every possible deal counted once
};

namespace detail {
struct PointsWork;
}

// Why a request cannot be answered, or nothing.
std::optional<std::string> CheckRequest(const PointsRequest& request);

// One query on a worker pool: starts at once and runs in the background; the
// caller polls Done() (say once a frame) or Wait()s, then reads one estimate
// per arrangement. Cancel() returns at once; the workers drop the query's
// remaining deals within one deal's work. Destroying a query cancels it and
// waits for its workers, so a screen may simply drop the query it no longer
// needs. The same request gives the same figures whatever the pool's size.
class PointsQuery {
  public:
    PointsQuery(WorkerPool& pool, const PointsRequest& request);
    ~PointsQuery();
    PointsQuery(const PointsQuery&) = delete;
    PointsQuery& operator=(const PointsQuery&) = delete;

    void Cancel();
    bool Cancelled() const;
    // Finished, cancelled or refused.
    bool Done() const;
    void Wait();
    // Share of the deals planned so far that are settled, 0 to 1; it falls
    // back when a round is added.
    double Progress() const;

    // Empty when the request was answered; else why it was refused.
    const std::string& Error() const { return error_; }
    // One estimate per arrangement, in request order, once Done() and
    // neither cancelled nor refused; empty otherwise.
    const std::vector<PointsEstimate>& Results();

  private:
    // Starts the next round when the current one ended short of the target
    // error; false when none is due. Called under roundMutex_.
    bool StartNextRound() const;

    std::string error_;
    WorkerPool* pool_ = nullptr;
    std::unique_ptr<detail::PointsWork> work_;
    // The current round's batch; a poll or a wait may start the next one.
    mutable std::mutex roundMutex_;
    mutable std::shared_ptr<WorkerPool::Batch> batch_;
    std::vector<PointsEstimate> results_;
    bool collected_ = false;
};

// A query run to the end on the calling thread's behalf.
std::vector<PointsEstimate> EstimatePoints(WorkerPool& pool, const PointsRequest& request);
// The same figures worked out on the calling thread alone (a worker of a
// larger run); empty when the request is refused.
std::vector<PointsEstimate> EstimatePointsHere(const PointsRequest& request);

}  // namespace NUX::TARVIO::Analysis
