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

#include "bench/AnalysisCorpus.h"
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

// The share of the values that pass, in per cent.
template <class Pass>
double PercentOf(const std::vector<double>& v, Pass pass) {
    return v.empty() ? 0.0
                     : 100.0 * static_cast<double>(std::count_if(v.begin(), v.end(), pass)) /
                           static_cast<double>(v.size());
}

// One line on the best candidates' standard errors, one per hand.
void PrintErrors(const std::vector<double>& se) {
    const Spread s = SpreadOf(se);
    std::printf(
        "  best candidate's standard error: median %.3f, p95 %.3f, largest %.3f,"
        " under 0.15 in %.1f%% of hands\n",
        s.median, s.p95, s.slowest, PercentOf(se, [](double x) { return x < 0.15; }));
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
            const PointsRequest r = benchcorpus::CandidatesQuery(corpus[i], i, logic);
            const auto start = Clock::now();
            const std::vector<PointsEstimate> e = EstimatePoints(pool, r);
            wall.push_back(Millis(Clock::now() - start));
            const auto best = std::max_element(
                e.begin(), e.end(), [](const auto& a, const auto& b) { return a.mean < b.mean; });
            se.push_back(best->standardError);
            arrangements.push_back(static_cast<double>(r.arrangements.size()));
        }
        const Spread w = SpreadOf(wall), a = SpreadOf(arrangements);
        std::printf(
            "expected points, %zu hands, 2000 deals, 4 threads: median %.1f ms, p95 %.1f ms,"
            " slowest %.1f ms\n",
            corpus.size(), w.median, w.p95, w.slowest);
        std::printf("  arrangements per query: mean %.1f, most %.0f\n", a.mean, a.slowest);
        PrintErrors(se);
    }

    // The same queries going on in more rounds until the best candidate's
    // standard error is under 0.15 points.
    {
        WorkerPool pool(4);
        std::vector<double> wall, se, deals;
        for (std::size_t i = 0; i < corpus.size(); ++i) {
            PointsRequest r = benchcorpus::CandidatesQuery(corpus[i], i, logic);
            r.targetError = 0.15;
            r.maxDeals = 20000;
            const auto start = Clock::now();
            const std::vector<PointsEstimate> e = EstimatePoints(pool, r);
            wall.push_back(Millis(Clock::now() - start));
            const auto best =
                std::max_element(e.begin(), e.end(),
                                 [](const auto& a, const auto& b) { return a.points < b.points; });
            se.push_back(best->standardError);
            deals.push_back(static_cast<double>(best->deals));
        }
        const Spread w = SpreadOf(wall), d = SpreadOf(deals);
        std::printf(
            "until the best error is under 0.15 (at most 20000 deals): median %.1f ms, p95 %.1f ms,"
            " slowest %.1f ms\n",
            w.median, w.p95, w.slowest);
        std::printf(
            "  deals: median %.0f, p95 %.0f, most %.0f; more than 2000 in %.1f%% of hands\n",
            d.median, d.p95, d.slowest, PercentOf(deals, [](double x) { return x > 2000; }));
        PrintErrors(se);
    }

    // Scaling: the same queries on 1 to 8 threads.
    {
        const std::size_t some = std::max<std::size_t>(corpus.size() / 5, 10);
        double one = 0;
        for (int threads : {1, 2, 4, 8}) {
            WorkerPool pool(threads);
            std::vector<double> wall;
            for (std::size_t i = 0; i < some; ++i) {
                const PointsRequest r = benchcorpus::CandidatesQuery(corpus[i], i, logic);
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

    // Hindsight over every split of finished deals: 4 threads, then 1 and 8.
    {
        const int deals = std::max(hands / 5, 10);
        auto time = [&](int threads, int count) {
            std::mt19937_64 rng(20261226);
            WorkerPool pool(threads);
            std::vector<double> wall;
            for (int d = 0; d < count; ++d) {
                const HindsightInput in = benchcorpus::FinishedDeal(rng, logic);
                const auto start = Clock::now();
                (void)FindBestSplit(pool, in);
                wall.push_back(Millis(Clock::now() - start));
            }
            return SpreadOf(wall);
        };
        const Spread w = time(4, deals);
        std::printf(
            "hindsight, %d deals, 72072 splits, 4 threads: median %.2f ms, p95 %.2f ms,"
            " slowest %.2f ms\n",
            deals, w.median, w.p95, w.slowest);
        for (int threads : {1, 8}) {
            std::printf("  %d thread%s: median %.2f ms\n", threads, threads == 1 ? " " : "s",
                        time(threads, std::min(deals, 50)).median);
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
