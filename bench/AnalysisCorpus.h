#pragma once

// The inputs the analysis benchmarks share: a dealt hand's expected-points
// query and a finished deal for the hindsight search.
#include <numeric>
#include <random>
#include <vector>

#include "game/analysis/Expectation.h"
#include "game/analysis/Hindsight.h"
#include "game/logic/ZANGameLogic.h"

namespace benchcorpus {

// Every candidate of _AllKindStage that is not empty, and the cards as dealt
// (ascending) for one more arrangement, against 2,000 sampled deals.
inline NUX::TARVIO::Analysis::PointsRequest CandidatesQuery(
    std::uint64_t hand, std::uint64_t seed, const NUX::TARVIO::ZANGameLogic& logic) {
    using namespace NUX::TARVIO;
    Analysis::PointsRequest r;
    r.known[0] = hand;
    r.seed = seed;
    r.deals = 2000;
    const Candidates::Draw one = [](int, int) { return 1; };
    for (const Stage& s : logic._AllKindStage(Collection(hand), one)) {
        if (!s._IsNull()) {
            r.arrangements.push_back(s);
        }
    }
    r.arrangements.push_back(Stage(Collection(hand)));
    return r;
}

// A shuffled deal with every seat's rows as the game's robot makes them.
inline NUX::TARVIO::Analysis::HindsightInput FinishedDeal(std::mt19937_64& rng,
                                                          const NUX::TARVIO::ZANGameLogic& logic) {
    using namespace NUX::TARVIO;
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), rng);
    Analysis::HindsightInput in;
    for (int s = 0; s < kSeats; ++s) {
        for (int k = 0; k < 13; ++k) {
            in.hands[s] |= 1ull << deck[13 * s + k];
        }
    }
    const Candidates::Draw one = [](int, int) { return 1; };
    in.playerRows = logic._AIGetStageMax(Collection(in.hands[0]), one);
    for (int s = 1; s < kSeats; ++s) {
        in.robotRows[s - 1] = logic._AIGetStageMax(Collection(in.hands[s]), one);
    }
    return in;
}

}  // namespace benchcorpus
