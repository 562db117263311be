// What an arrangement is worth, timed as a player would feel it: one query
// (every candidate of _AllKindStage plus one more arrangement, 2,000
// sampled deals) per dealt hand, median and slowest wall time over the
// hands, the best candidate's standard error, and the scaling from 1 to 8
// threads; the exact hindsight search per finished deal; the strong robot's
// decision.
//
//   analysis_profile                 everything, 1,000 hands at 4 threads
//   analysis_profile --hands N       N hands (the scaling uses a fifth of them)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

#include "bench/Corpus.h"
#include "game/analysis/Expectation.h"
#include "game/analysis/Hindsight.h"
#include "game/analysis/StrongRobot.h"
#include "game/logic/ZANController.h"
#include "game/logic/ZANGameLogic.h"
#include "game/logic/ZANLogic.h"

namespace {

using namespace NUX::TARVIO;
using namespace NUX::TARVIO::Analysis;
using Clock = std::chrono::steady_clock;

double Millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Spread {
    double median = 0, p95 = 0, slowest = 0, mean = 0;
};

Spread SpreadOf(std::vector<double> v) {
    Spread s;
    if (v.empty()) {
        return s;
    }
    std::sort(v.begin(), v.end());
    s.median = v[v.size() / 2];
    s.p95 = v[v.size() * 95 / 100];
    s.slowest = v.back();
    s.mean = std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
    return s;
}

// The player's side of a dealt hand: the candidates of _AllKindStage that
// are not empty, and the cards as dealt (ascending) for one more.
PointsRequest QueryFor(std::uint64_t hand, std::uint64_t seed, const ZANGameLogic& logic) {
    PointsRequest r;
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

// The robots' rows as the game makes them, the rest of the deck dealt.
HindsightInput DealFor(std::mt19937_64& rng, const ZANGameLogic& logic) {
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), rng);
    HindsightInput in;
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

}  // namespace

int main(int argc, char** argv) {
    ZANController::Instance().Initialize();
    int hands = 1000;
    if (argc == 3 && std::strcmp(argv[1], "--hands") == 0) {
        hands = std::max(10, std::atoi(argv[2]));
    }
    const ZANGameLogic logic;
    std::vector<std::uint64_t> corpus;
    for (std::uint64_t h : benchcorpus::Hands13(static_cast<std::size_t>(hands) * 2)) {
        if (ZANLogic::Instance().CheckTypeFullCards(h) == ZANFullCardType::Unknown &&
            static_cast<int>(corpus.size()) < hands) {
            corpus.push_back(h);
        }
    }

    // The query at 4 threads over every hand.
    {
        WorkerPool pool(4);
        std::vector<double> wall, se, arrangements;
        for (std::size_t i = 0; i < corpus.size(); ++i) {
            const PointsRequest r = QueryFor(corpus[i], i, logic);
            const auto start = Clock::now();
            const std::vector<PointsEstimate> e = EstimatePoints(pool, r);
            wall.push_back(Millis(Clock::now() - start));
            const auto best = std::max_element(
                e.begin(), e.end(), [](const auto& a, const auto& b) { return a.mean < b.mean; });
            se.push_back(best->standardError);
            arrangements.push_back(static_cast<double>(r.arrangements.size()));
        }
        const Spread w = SpreadOf(wall), s = SpreadOf(se), a = SpreadOf(arrangements);
        std::printf(
            "expected points, %zu hands, 2000 deals, 4 threads: median %.1f ms, p95 %.1f ms,"
            " slowest %.1f ms\n",
            corpus.size(), w.median, w.p95, w.slowest);
        std::printf("  arrangements per query: mean %.1f, most %.0f\n", a.mean, a.slowest);
        std::printf(
            "  best candidate's standard error: median %.3f, p95 %.3f, largest %.3f,"
            " under 0.15 in %.1f%% of hands\n",
            s.median, s.p95, s.slowest,
            100.0 *
                static_cast<double>(
                    std::count_if(se.begin(), se.end(), [](double x) { return x < 0.15; })) /
                static_cast<double>(se.size()));
    }

    // Scaling: the same queries on 1 to 8 threads.
    {
        const std::size_t some = std::max<std::size_t>(corpus.size() / 5, 10);
        double one = 0;
        for (int threads : {1, 2, 4, 8}) {
            WorkerPool pool(threads);
            std::vector<double> wall;
            for (std::size_t i = 0; i < some; ++i) {
                const PointsRequest r = QueryFor(corpus[i], i, logic);
                const auto start = Clock::now();
                (void)EstimatePoints(pool, r);
                wall.push_back(Millis(Clock::now() - start));
            }
            const Spread w = SpreadOf(wall);
            if (threads == 1) {
                one = w.median;
            }
            std::printf("  %d thread%s: median %.1f ms (x%.2f, %.0f%% of linear)\n", threads,
                        threads == 1 ? " " : "s", w.median, one / w.median,
                        100.0 * one / w.median / threads);
        }
    }

    // Hindsight over every split of finished deals, 4 threads.
    {
        std::mt19937_64 rng(20261226);
        WorkerPool pool(4);
        std::vector<double> wall;
        const int deals = std::max(hands / 5, 10);
        for (int d = 0; d < deals; ++d) {
            const HindsightInput in = DealFor(rng, logic);
            const auto start = Clock::now();
            (void)FindBestSplit(pool, in);
            wall.push_back(Millis(Clock::now() - start));
        }
        const Spread w = SpreadOf(wall);
        std::printf(
            "hindsight, %d deals, 72072 splits, 4 threads: median %.2f ms, p95 %.2f ms,"
            " slowest %.2f ms\n",
            deals, w.median, w.p95, w.slowest);
        for (int threads : {1, 8}) {
            WorkerPool other(threads);
            std::vector<double> t;
            std::mt19937_64 again(20261226);
            for (int d = 0; d < std::min(deals, 50); ++d) {
                const HindsightInput in = DealFor(again, logic);
                const auto start = Clock::now();
                (void)FindBestSplit(other, in);
                t.push_back(Millis(Clock::now() - start));
            }
            std::printf("  %d thread%s: median %.2f ms\n", threads, threads == 1 ? " " : "s",
                        SpreadOf(t).median);
        }
    }

    // The strong robot's decision, on the calling thread.
    {
        std::vector<double> wall;
        const std::size_t some = std::max<std::size_t>(corpus.size() / 5, 10);
        for (std::size_t i = 0; i < some; ++i) {
            const auto start = Clock::now();
            (void)StrongRobotStage(corpus[i], 0, i);
            wall.push_back(Millis(Clock::now() - start));
        }
        const Spread w = SpreadOf(wall);
        std::printf(
            "strong robot, %zu hands, one thread: median %.2f ms, p95 %.2f ms, slowest "
            "%.2f ms\n",
            some, w.median, w.p95, w.slowest);
    }
    return 0;
}
