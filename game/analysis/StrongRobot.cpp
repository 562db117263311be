/*
 * Picks the rows for a hand by sampling. Special hands, hands without exactly thirteen cards and
 * seats out of range go straight to RobotRows; for the rest a list of candidates is built, and a
 * lone candidate is returned without sampling. One PointsRequest serves both rounds: the second
 * keeps its seat, hand and seed and changes only the arrangements and the range of deals, so that
 * a finalist's points from the two can be added.
 */
#include "game/analysis/StrongRobot.h"

#include <algorithm>
#include <numeric>

#include "game/analysis/Expectation.h"
#include "game/analysis/Frontier.h"
#include "game/analysis/Seats.h"
#include "game/analysis/Splits.h"
#include "game/logic/ZANLogic.h"

namespace NUX::TARVIO::Analysis {
namespace {

// Keeps the robot's own streams apart from the deals it samples.
constexpr std::uint64_t kRobotSalt = 0x5720;

}  // namespace

Stage StrongRobotStage(std::uint64_t hand13, int seat, std::uint64_t seed,
                       const StrongRobotSettings& settings) {
    const ZANGameLogic logic;
    const ZANFullCardType hand = ZANLogic::Instance().CheckTypeFullCards(hand13);
    if (hand != ZANFullCardType::Unknown || NUX::CORE::PopCount(hand13) != 13 || seat < 0 ||
        seat >= kSeats) {
        Stream stream(StreamSeed(seed, kRobotSalt, 0));
        return RobotRows(hand13, hand, logic, stream);
    }
    std::vector<Stage> candidates;
    if (settings.everySplit) {
        const Splits splits(hand13, seat, logic);
        for (int i : WorthALook(splits)) {
            candidates.push_back(splits.StageOf(i));
        }
    } else {
        Stream stream(StreamSeed(seed, kRobotSalt, 0));
        const Candidates::Draw draw = [&stream](int lo, int hi) { return stream.Range(lo, hi); };
        candidates = QuickChoiceList(logic._AllKindStage(Collection(hand13), draw));
        if (candidates.empty()) {
            return RobotRows(hand13, hand, logic, stream);
        }
    }
    if (candidates.size() == 1) {
        return candidates[0];
    }

    PointsRequest request;
    request.seat = seat;
    request.known[static_cast<std::size_t>(seat)] = hand13;
    // Index 1, because index 0 feeds the draws for quick choices and RobotRows; the deals
    // therefore share no stream with them.
    request.seed = StreamSeed(seed, kRobotSalt, 1);
    request.exhaustive = false;
    const int deals = std::max(settings.deals, 1);
    const int first = std::clamp(settings.firstRound, 1, deals);

    // Round one: everyone against the first deals.
    request.arrangements = candidates;
    request.deals = first;
    const std::vector<PointsEstimate> round1 = EstimatePointsHere(request);
    std::vector<int> order(candidates.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal points keep the candidates' own order, so the choice of finalists at the cut is the
    // same on every run.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return round1[a].points > round1[b].points; });
    // The inner max comes before the cast, since a negative setting would turn into a huge size_t.
    // With 20 finalists asked for and 7 candidates, all 7 stay.
    const std::size_t finalists = std::clamp<std::size_t>(
        static_cast<std::size_t>(std::max(settings.finalists, 1)), 1, order.size());
    order.resize(finalists);
    std::sort(order.begin(), order.end());
    if (finalists == 1 || first == deals) {
        return candidates[static_cast<std::size_t>(order[0])];
    }

    // Round two: the finalists against the rest, on the same numbered deals
    // going on, so each finalist's total covers every deal.
    request.arrangements.clear();
    for (int c : order) {
        request.arrangements.push_back(candidates[static_cast<std::size_t>(c)]);
    }
    request.firstDeal = first;
    request.deals = deals - first;
    const std::vector<PointsEstimate> round2 = EstimatePointsHere(request);
    std::size_t best = 0;
    std::int64_t bestPoints = 0;
    // round1 is indexed by candidate and round2 by place in `order`, hence order[k] in one and k
    // in the other. The k == 0 test lets a negative total become the first best; on a tie the
    // earlier finalist stays.
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::int64_t points =
            round1[static_cast<std::size_t>(order[k])].points + round2[k].points;
        if (k == 0 || points > bestPoints) {
            best = k;
            bestPoints = points;
        }
    }
    return candidates[static_cast<std::size_t>(order[best])];
}

}  // namespace NUX::TARVIO::Analysis
