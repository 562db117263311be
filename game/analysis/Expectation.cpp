#include "game/analysis/Expectation.h"

#include <algorithm>
#include <cmath>

#include "game/analysis/Seats.h"
#include "game/logic/ZANLogic.h"

namespace NUX::TARVIO::Analysis {
namespace {

// Deals per task: small enough to spread 2,000 deals over eight workers and
// to notice a cancel quickly.
constexpr int kBlockDeals = 16;
// Later rounds add whole multiples of this many deals.
constexpr std::int64_t kRoundDeals = 256;

// Integer sums of one arrangement's results: they add up exactly in any
// order, so the figures never depend on which worker settled which block,
// and each worker keeps its own.
struct Sums {
    std::int64_t deals = 0;
    std::int64_t points = 0;
    std::int64_t squares = 0;
    std::int64_t swept = 0;
    std::int64_t sweeping = 0;
    std::int64_t misSet = 0;

    void Add(const Sums& o) {
        deals += o.deals;
        points += o.points;
        squares += o.squares;
        swept += o.swept;
        sweeping += o.sweeping;
        misSet += o.misSet;
    }
};

PointsEstimate EstimateOf(const Sums& s, bool exact) {
    PointsEstimate e;
    e.deals = s.deals;
    e.points = s.points;
    e.exact = exact;
    if (s.deals == 0) {
        return e;
    }
    const double n = static_cast<double>(s.deals);
    e.mean = static_cast<double>(s.points) / n;
    e.swept = static_cast<double>(s.swept) / n;
    e.sweeping = static_cast<double>(s.sweeping) / n;
    e.misSet = static_cast<double>(s.misSet) / n;
    if (!exact && s.deals > 1) {
        // n * sum(x^2) - sum(x)^2 in whole numbers: exactly 0 when every deal
        // scores alike (a mis-set arrangement's -18).
        const __int128 spread =
            static_cast<__int128>(s.deals) * s.squares - static_cast<__int128>(s.points) * s.points;
        const double variance = static_cast<double>(spread) / (n * (n - 1));
        e.standardError = std::sqrt(std::max(variance, 0.0) / n);
    }
    return e;
}

}  // namespace

namespace detail {

// A query's deals and sums, shared by the pooled and the single-thread runs.
struct PointsWork {
    explicit PointsWork(const PointsRequest& r) : request(r), sampler(r.known, r.seed) {
        const int seat = request.seat;
        handType = ZANLogic::Instance().CheckTypeFullCards(request.known[seat]);
        for (const Stage& rows : request.arrangements) {
            played.push_back(PlayedSeat(seat, rows, handType, logic));
        }
        const std::uint64_t completions = sampler.Completions();
        exhaustive = request.exhaustive && request.firstDeal == 0 &&
                     completions <= static_cast<std::uint64_t>(std::max(request.deals, 0));
        deals = exhaustive ? static_cast<std::int64_t>(completions) : std::max(request.deals, 0);
        roundBlocks = BlocksOf(deals);
        blocks = roundBlocks;
        // One row of sums per worker, two spare entries apart so that no two
        // workers write to one cache line.
        stride = played.size() + 2;
    }

    // Sums kept by `workers` workers.
    void Prepare(int workers) { sums.assign(static_cast<std::size_t>(workers) * stride, Sums{}); }

    static int BlocksOf(std::int64_t n) {
        return static_cast<int>((n + kBlockDeals - 1) / kBlockDeals);
    }

    // Settles the deals of the round's block `block` and adds them to the
    // worker's sums.
    void Settle(int worker, int block) {
        const std::int64_t first = roundFirst + static_cast<std::int64_t>(block) * kBlockDeals;
        const std::int64_t last = std::min<std::int64_t>(first + kBlockDeals, deals);
        Sums* out = &sums[static_cast<std::size_t>(worker) * stride];
        const int seat = request.seat;
        const ZANLogic& classify = ZANLogic::Instance();
        std::array<SeatPlay, kSeats> seats{};
        for (std::int64_t i = first; i < last; ++i) {
            if (cancelled.load(std::memory_order_relaxed)) {
                return;  // a cancelled query's figures are dropped
            }
            const auto number = static_cast<std::uint64_t>(request.firstDeal + i);
            Stream stream = sampler.StreamOf(number);
            const Hands hands = exhaustive ? sampler.Enumerate(number) : sampler.Sample(stream);
            // The other seats' rows are worked out once per deal, shared by
            // every arrangement.
            for (int s = 0; s < kSeats; ++s) {
                if (s == seat) {
                    continue;
                }
                const ZANFullCardType type = classify.CheckTypeFullCards(hands[s]);
                seats[s] = PlayedSeat(s, RobotRows(hands[s], type, logic, stream), type, logic);
            }
            ShowdownTable table = TableOf(seats, request.robotPresent);
            for (std::size_t a = 0; a < played.size(); ++a) {
                table.seats[seat] = played[a].seat;
                if (seat == 0) {
                    table.playerBusted = played[a].busted;
                }
                const SeatOutcome o = ScoreShowdownFor(table, seat);
                Sums& sum = out[a];
                const std::int64_t points = o.points;
                ++sum.deals;
                sum.points += points;
                sum.squares += points * points;
                sum.swept += o.swept;
                sum.sweeping += o.sweeping;
                sum.misSet += o.role == ShowdownRole::Busted;
            }
        }
        settled.fetch_add(1, std::memory_order_relaxed);
    }

    Sums Total(std::size_t a) const {
        Sums total;
        for (std::size_t w = 0; w * stride < sums.size(); ++w) {
            total.Add(sums[w * stride + a]);
        }
        return total;
    }

    std::vector<PointsEstimate> Collect() const {
        std::vector<PointsEstimate> out;
        for (std::size_t a = 0; a < played.size(); ++a) {
            out.push_back(EstimateOf(Total(a), exhaustive));
        }
        return out;
    }

    // Once a round has ended: plans the next one and returns its blocks, or
    // 0 when the best arrangement's error is under the target (or the
    // budget is spent). Every arrangement has the same deals, so the best
    // is the one with the most points; the first of equals.
    int PlanNextRound() {
        if (exhaustive || request.targetError <= 0 || deals >= request.maxDeals) {
            return 0;
        }
        std::size_t best = 0;
        std::vector<Sums> totals;
        for (std::size_t a = 0; a < played.size(); ++a) {
            totals.push_back(Total(a));
            if (totals[a].points > totals[best].points) {
                best = a;
            }
        }
        if (totals.empty()) {
            return 0;
        }
        const double error = EstimateOf(totals[best], false).standardError;
        if (error < request.targetError) {
            return 0;
        }
        // The error falls as one over the root of the deals: aim a little
        // past the target so that one more round is usually enough.
        const double ratio = error / request.targetError;
        const double left = static_cast<double>(request.maxDeals - deals);
        const double wanted =
            std::min(static_cast<double>(deals) * (ratio * ratio * 1.1 - 1.0), left);
        const std::int64_t rounded =
            (static_cast<std::int64_t>(std::ceil(wanted)) + kRoundDeals - 1) / kRoundDeals *
            kRoundDeals;
        const std::int64_t more =
            std::min<std::int64_t>(std::max(rounded, kRoundDeals), request.maxDeals - deals);
        roundFirst = deals;
        deals += more;
        roundBlocks = BlocksOf(more);
        blocks += roundBlocks;
        return roundBlocks;
    }

    const PointsRequest request;
    const DealSampler sampler;
    const ZANGameLogic logic;
    ZANFullCardType handType = ZANFullCardType::Unknown;
    std::vector<SeatPlay> played;
    bool exhaustive = false;
    std::int64_t deals = 0;       // planned so far, every round
    std::int64_t roundFirst = 0;  // the current round's first deal
    int roundBlocks = 0;          // the current round's blocks
    int blocks = 0;               // planned so far, every round
    std::size_t stride = 0;       // Sums from one worker's row to the next
    std::vector<Sums> sums;       // a row of arrangements per worker
    std::atomic<bool> cancelled{false};
    std::atomic<int> settled{0};  // blocks finished
};

}  // namespace detail

std::optional<std::string> CheckRequest(const PointsRequest& request) {
    if (request.seat < 0 || request.seat >= kSeats) {
        return "no seat " + std::to_string(request.seat);
    }
    if (const auto problem = DealSampler::Check(request.known)) {
        return problem;
    }
    const std::uint64_t hand = request.known[static_cast<std::size_t>(request.seat)];
    if (NUX::CORE::PopCount(hand) != 13) {
        return "seat " + std::to_string(request.seat) + " needs its thirteen cards";
    }
    for (std::size_t a = 0; a < request.arrangements.size(); ++a) {
        const Stage& rows = request.arrangements[a];
        if (NUX::CORE::PopCount(rows.back.Mask()) != 5 ||
            NUX::CORE::PopCount(rows.middle.Mask()) != 5 ||
            NUX::CORE::PopCount(rows.front.Mask()) != 3 || rows.Mask() != hand) {
            return "arrangement " + std::to_string(a) + " is not a split of the seat's cards";
        }
    }
    if (request.deals < 1) {
        return "a query needs at least one deal";
    }
    if (request.firstDeal < 0) {
        return "deals are numbered from 0";
    }
    if (request.targetError > 0 && request.maxDeals < request.deals) {
        return "a query's deals cannot go past its most deals";
    }
    return std::nullopt;
}

PointsQuery::PointsQuery(WorkerPool& pool, const PointsRequest& request) {
    if (const auto problem = CheckRequest(request)) {
        error_ = *problem;
        return;
    }
    pool_ = &pool;
    work_ = std::make_unique<detail::PointsWork>(request);
    detail::PointsWork* work = work_.get();
    work->Prepare(pool.Threads());
    const std::lock_guard<std::mutex> lock(roundMutex_);
    batch_ = pool.Start(work->roundBlocks,
                        [work](int worker, int block) { work->Settle(worker, block); });
}

bool PointsQuery::StartNextRound() const {
    if (!batch_->Done() || work_->cancelled.load(std::memory_order_relaxed)) {
        return false;
    }
    const int blocks = work_->PlanNextRound();
    if (blocks == 0) {
        return false;
    }
    detail::PointsWork* work = work_.get();
    batch_ = pool_->Start(blocks, [work](int worker, int block) { work->Settle(worker, block); });
    return true;
}

PointsQuery::~PointsQuery() {
    Cancel();
    Wait();
}

void PointsQuery::Cancel() {
    if (work_) {
        work_->cancelled.store(true, std::memory_order_relaxed);
        const std::lock_guard<std::mutex> lock(roundMutex_);
        batch_->Cancel();
    }
}

bool PointsQuery::Cancelled() const {
    return work_ && work_->cancelled.load(std::memory_order_relaxed);
}

bool PointsQuery::Done() const {
    if (!work_) {
        return true;
    }
    const std::lock_guard<std::mutex> lock(roundMutex_);
    while (StartNextRound()) {
    }
    return batch_->Done();
}

void PointsQuery::Wait() {
    if (!work_) {
        return;
    }
    for (;;) {
        std::shared_ptr<WorkerPool::Batch> round;
        {
            const std::lock_guard<std::mutex> lock(roundMutex_);
            if (!StartNextRound() && batch_->Done()) {
                return;
            }
            round = batch_;
        }
        WorkerPool::Wait(*round);
    }
}

double PointsQuery::Progress() const {
    if (!work_) {
        return 1.0;
    }
    const std::lock_guard<std::mutex> lock(roundMutex_);
    if (work_->blocks == 0) {
        return 1.0;
    }
    return static_cast<double>(work_->settled.load(std::memory_order_relaxed)) / work_->blocks;
}

const std::vector<PointsEstimate>& PointsQuery::Results() {
    if (!collected_ && work_ && Done() && !Cancelled()) {
        results_ = work_->Collect();
        collected_ = true;
    }
    return results_;
}

std::vector<PointsEstimate> EstimatePointsHere(const PointsRequest& request) {
    if (CheckRequest(request)) {
        return {};
    }
    detail::PointsWork work(request);
    work.Prepare(1);
    do {
        for (int block = 0; block < work.roundBlocks; ++block) {
            work.Settle(0, block);
        }
    } while (work.PlanNextRound() > 0);
    return work.Collect();
}

std::vector<PointsEstimate> EstimatePoints(WorkerPool& pool, const PointsRequest& request) {
    PointsQuery query(pool, request);
    query.Wait();
    return query.Results();
}

}  // namespace NUX::TARVIO::Analysis
