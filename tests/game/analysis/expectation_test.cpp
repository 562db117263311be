#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <vector>

#include "base/Bits.h"
#include "base/Hooks.h"
#include "base/Random.h"
#include "game/analysis/Expectation.h"
#include "game/logic/SpecialArrangement.h"
#include "game/logic/ZANGameLogic.h"
#include "game/logic/ZANLogic.h"
#include "tests/support/BuildSize.h"
#include "tests/support/Cards.h"

namespace NUX::TARVIO::Analysis {
namespace {

using testcards::Mask;

Stage Rows(const char* back, const char* middle, const char* front) {
    return Stage(Mask(back), Mask(middle), Mask(front));
}

const char* const kPlayer = "As Ah Ad Ks Kh Kd Qs Qh Jd Jc 10s 10h 2s";

// A good split, a weaker one, and a mis-set one of kPlayer.
std::vector<Stage> PlayerArrangements() {
    return {Rows("As Ah Ad Qs Qh", "Ks Kh Kd Jd Jc", "10s 10h 2s"),
            Rows("As Ah Ks Kh 2s", "Ad Kd Qs Qh Jd", "Jc 10s 10h"),
            Rows("Jd Jc 10s 10h 2s", "As Ah Ad Qs Qh", "Ks Kh Kd")};
}

PointsRequest Request(int deals, std::uint64_t seed) {
    PointsRequest r;
    r.known[0] = Mask(kPlayer);
    r.arrangements = PlayerArrangements();
    r.deals = deals;
    r.seed = seed;
    return r;
}

TEST(ExpectationTest, AMisSetArrangementIsWorthExactlyMinusEighteen) {
    WorkerPool pool(3);
    const std::vector<PointsEstimate> e = EstimatePoints(pool, Request(400, 5));
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[2].mean, -18.0);
    EXPECT_EQ(e[2].standardError, 0.0);
    EXPECT_EQ(e[2].misSet, 1.0);
    EXPECT_EQ(e[2].swept, 0.0);
    EXPECT_EQ(e[2].sweeping, 0.0);
    EXPECT_EQ(e[2].deals, 400);
    EXPECT_FALSE(e[2].exact);
    // The legal splits are neither, and the better one is worth more.
    for (int a = 0; a < 2; ++a) {
        EXPECT_EQ(e[a].misSet, 0.0);
        EXPECT_GT(e[a].standardError, 0.0);
        EXPECT_GE(e[a].swept, 0.0);
        EXPECT_LE(e[a].sweeping, 1.0);
    }
    EXPECT_GT(e[0].mean, e[1].mean);
    // With one robot away the penalty is paid twice.
    PointsRequest two = Request(50, 5);
    two.robotPresent = {true, false, true};
    EXPECT_EQ(EstimatePoints(pool, two)[2].mean, -12.0);
}

// The same request gives the same figures on any number of workers.
TEST(ExpectationTest, FiguresDoNotDependOnTheWorkers) {
    const PointsRequest request = Request(testbuild::Sized(600, 120), 77);
    std::vector<PointsEstimate> first;
    for (int threads : {1, 2, 4, 7}) {
        WorkerPool pool(threads);
        const std::vector<PointsEstimate> e = EstimatePoints(pool, request);
        if (first.empty()) {
            first = e;
            continue;
        }
        ASSERT_EQ(e.size(), first.size());
        for (std::size_t a = 0; a < e.size(); ++a) {
            EXPECT_EQ(e[a].points, first[a].points) << threads << " threads";
            EXPECT_EQ(e[a].mean, first[a].mean) << threads << " threads";
            EXPECT_EQ(e[a].standardError, first[a].standardError) << threads << " threads";
            EXPECT_EQ(e[a].swept, first[a].swept) << threads << " threads";
            EXPECT_EQ(e[a].sweeping, first[a].sweeping) << threads << " threads";
        }
    }
    WorkerPool pool(2);
    EXPECT_NE(EstimatePoints(pool, Request(testbuild::Sized(600, 120), 78))[0].points,
              first[0].points);
}

// A query that goes on until the best arrangement's error is under a
// target: each round's size follows from the sums alone, so the figures are
// those of a plain query over as many deals, on any number of workers.
TEST(ExpectationTest, MoreRoundsUntilTheBestErrorIsUnderTheTarget) {
    const int first = testbuild::Sized(400, 100);
    WorkerPool pool(3);
    const std::vector<PointsEstimate> plain = EstimatePoints(pool, Request(first, 41));
    const auto bestOf = [](const std::vector<PointsEstimate>& e) {
        std::size_t best = 0;
        for (std::size_t a = 1; a < e.size(); ++a) {
            best = e[a].points > e[best].points ? a : best;
        }
        return best;
    };
    struct Case {
        const char* what;
        double target;
        int maxDeals;
    };
    const double start = plain[bestOf(plain)].standardError;
    for (const Case& c : {Case{"reached", start * 0.7, first * 20}, Case{"capped", 1e-6, first * 3},
                          Case{"already under", start * 2, first * 20}}) {
        PointsRequest r = Request(first, 41);
        r.targetError = c.target;
        r.maxDeals = c.maxDeals;
        const std::vector<PointsEstimate> here = EstimatePointsHere(r);
        ASSERT_EQ(here.size(), 3u) << c.what;
        const PointsEstimate& best = here[bestOf(here)];
        EXPECT_TRUE(best.standardError < c.target || best.deals == c.maxDeals) << c.what;
        EXPECT_LE(best.deals, c.maxDeals) << c.what;
        EXPECT_EQ(best.deals > first, start >= c.target) << c.what;
        const std::vector<PointsEstimate> same =
            EstimatePoints(pool, Request(static_cast<int>(best.deals), 41));
        for (int threads : {1, 2, 4, 7}) {
            WorkerPool workers(threads);
            const std::vector<PointsEstimate> e = EstimatePoints(workers, r);
            ASSERT_EQ(e.size(), here.size()) << c.what;
            for (std::size_t a = 0; a < e.size(); ++a) {
                EXPECT_EQ(e[a].deals, here[a].deals) << c.what << ", " << threads << " threads";
                EXPECT_EQ(e[a].points, here[a].points) << c.what << ", " << threads << " threads";
                EXPECT_EQ(e[a].points, same[a].points) << c.what;
                EXPECT_EQ(e[a].standardError, same[a].standardError) << c.what;
            }
        }
    }
}

// The robots' four-pair coin comes from each deal's own stream: the game's
// shared generator is never asked, so nothing that ran before changes the
// figures.
TEST(ExpectationTest, TheSharedGeneratorIsNeverAsked) {
    // Four pairs and no three of a kind: the robots often hold such hands too.
    PointsRequest r;
    r.known[0] = Mask("3s 3h 5c 5d 8s 8h Jd Jc As Kh 9d 6c 2s");
    r.arrangements = {Rows("Jd Jc 8s 8h 2s", "5c 5d 3s 3h 9d", "As Kh 6c")};
    r.deals = 300;
    r.seed = 12;
    WorkerPool pool(3);
    std::atomic<int> asked{0};
    std::vector<PointsEstimate> first, second;
    {
        NUX::CORE::Hooks::RandomRange counting = [&](int lo, int) {
            ++asked;
            return lo;
        };
        NUX::CORE::Installed<NUX::CORE::Hooks::RandomRange> installed(counting);
        first = EstimatePoints(pool, r);
    }
    NUX::CORE::Random::Seed(99);
    second = EstimatePoints(pool, r);
    EXPECT_EQ(asked.load(), 0);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].points, second[0].points);
}

// A problem small enough to count: the player's thirteen, one robot's
// thirteen and some of a second robot's cards are known. Every robot hand
// that can occur holds three of a kind, so no robot ever draws the
// four-pair coin and a literal count needs no random numbers at all.
struct Reduced {
    Hands known{};
    std::uint64_t unseen;
    int secondNeeds;
};

Reduced ReducedProblem() {
    Reduced r;
    r.known[0] = Mask(kPlayer);
    r.known[1] = Mask("Ac Kc Qd Qc Js Jh 10d 10c 2h 2d 7h 7d 7c");
    // Full size: 7 of the second robot's cards known, C(19, 6) = 27,132 deals.
    // Reduced: 9 known, C(17, 4) = 2,380.
    r.known[2] =
        Mask(testbuild::kOptimized ? "9h 9d 9c 8h 8d 8c 2c" : "9h 9d 9c 8h 8d 8c 2c 8s 9s");
    r.unseen = NUX::CORE::kFullDeckMask & ~(r.known[0] | r.known[1] | r.known[2]);
    r.secondNeeds = 13 - NUX::CORE::PopCount(r.known[2]);
    return r;
}

// One deal as the table seats it: every seat's special hand, the robots' rows.
ShowdownInput Seated(const Hands& hands, const ZANGameLogic& logic) {
    ShowdownInput in;
    for (int s = 0; s < kSeats; ++s) {
        in.fullTypes[s] = ZANLogic::Instance().CheckTypeFullCards(hands[s]);
        if (s > 0 && in.fullTypes[s] == ZANFullCardType::Unknown) {
            in.stages[s] = logic._AIGetStageMax(Collection(hands[s]));
        }
    }
    return in;
}

// The player's points for `rows` in that deal, settled as the table settles them.
std::int32_t TablePoints(ShowdownInput in, const Stage& rows, const ZANGameLogic& logic) {
    in.stages[0] = rows;
    if (in.fullTypes[0] == ZANFullCardType::Unknown) {
        in.playerArrangement = SpecialArrangement(rows, logic);
    }
    in.playerBusted = !rows._IsCorrectForm();
    return ScoreShowdown(in).total[0];
}

TEST(ExpectationTest, ExactOverEveryDealOfAReducedProblem) {
    const Reduced problem = ReducedProblem();
    std::vector<int> unseen;
    for (int c = 0; c < 52; ++c) {
        if (problem.unseen >> c & 1) {
            unseen.push_back(c);
        }
    }
    // The literal count: every choice of the second robot's missing cards.
    const ZANGameLogic logic;
    const std::vector<Stage> arrangements = PlayerArrangements();
    std::vector<std::int64_t> literal(arrangements.size(), 0);
    std::int64_t deals = 0;
    const int n = static_cast<int>(unseen.size());
    std::vector<int> pick(static_cast<std::size_t>(problem.secondNeeds));
    for (int k = 0; k < problem.secondNeeds; ++k) {
        pick[static_cast<std::size_t>(k)] = k;
    }
    for (;;) {
        Hands hands = problem.known;
        for (int k : pick) {
            hands[2] |= 1ull << unseen[static_cast<std::size_t>(k)];
        }
        hands[3] = problem.unseen & ~hands[2];
        const ShowdownInput seated = Seated(hands, logic);
        for (std::size_t a = 0; a < arrangements.size(); ++a) {
            literal[a] += TablePoints(seated, arrangements[a], logic);
        }
        ++deals;
        int k = problem.secondNeeds - 1;
        while (k >= 0 && pick[static_cast<std::size_t>(k)] == n - problem.secondNeeds + k) {
            --k;
        }
        if (k < 0) {
            break;
        }
        ++pick[static_cast<std::size_t>(k)];
        for (int j = k + 1; j < problem.secondNeeds; ++j) {
            pick[static_cast<std::size_t>(j)] = pick[static_cast<std::size_t>(j - 1)] + 1;
        }
    }
    ASSERT_EQ(deals, testbuild::kOptimized ? 27132 : 2380);

    PointsRequest request;
    request.known = problem.known;
    request.arrangements = arrangements;
    request.deals = 30000;  // more than there are: each is counted once
    WorkerPool pool(4);
    ASSERT_FALSE(CheckRequest(request)) << *CheckRequest(request);
    const std::vector<PointsEstimate> exact = EstimatePoints(pool, request);
    ASSERT_EQ(exact.size(), arrangements.size());
    for (std::size_t a = 0; a < arrangements.size(); ++a) {
        EXPECT_TRUE(exact[a].exact);
        EXPECT_EQ(exact[a].deals, deals);
        EXPECT_EQ(exact[a].points, literal[a]) << "arrangement " << a;
        EXPECT_EQ(exact[a].standardError, 0.0);
    }

    // Sampling the same problem lands within its standard error of the truth.
    request.exhaustive = false;
    request.deals = testbuild::Sized(4000, 800);
    const std::vector<PointsEstimate> sampled = EstimatePoints(pool, request);
    ASSERT_EQ(sampled.size(), arrangements.size());
    for (std::size_t a = 0; a < arrangements.size(); ++a) {
        EXPECT_FALSE(sampled[a].exact);
        EXPECT_LE(std::abs(sampled[a].mean - exact[a].mean), 4 * sampled[a].standardError + 1e-9)
            << "arrangement " << a;
    }
}

TEST(ExpectationTest, ASpecialHandIsWorthTheSameHoweverItIsSplit) {
    // Thirteen ranks: Dragon, settled before any row is compared.
    PointsRequest r;
    r.known[0] = Mask("3s 4h 5d 6c 7s 8h 9d 10c Js Qh Kd Ac 2s");
    r.arrangements = {Rows("3s 4h 5d 6c 7s", "8h 9d 10c Js Qh", "Kd Ac 2s"),
                      Rows("Kd Ac 2s 3s 4h", "5d 6c 7s 8h 9d", "10c Js Qh")};
    r.deals = 200;
    WorkerPool pool(2);
    const std::vector<PointsEstimate> e = EstimatePoints(pool, r);
    EXPECT_EQ(e[0].points, e[1].points);
    EXPECT_EQ(e[1].misSet, 0.0);  // special, never mis-set
    EXPECT_GT(e[0].mean, 90.0);   // 36 from each robot but a rare stronger hand
}

TEST(ExpectationTest, BadRequestsAreRefusedWithAReason) {
    WorkerPool pool(1);
    struct Case {
        const char* what;
        PointsRequest request;
    };
    std::vector<Case> cases;
    PointsRequest r = Request(10, 1);
    r.seat = 4;
    cases.push_back({"seat", r});
    r = Request(10, 1);
    r.known[0] = Mask("As Ah Ad");
    cases.push_back({"short hand", r});
    r = Request(10, 1);
    r.known[1] = Mask("As");
    cases.push_back({"shared card", r});
    r = Request(10, 1);
    r.arrangements.push_back(Rows("As Ah Ad Ks Kh", "Kd Qs Qh Jd Jc", "10s 10h 9s"));
    cases.push_back({"foreign card", r});
    r = Request(10, 1);
    r.arrangements.push_back(Rows("As Ah Ad Ks", "Kh Kd Qs Qh Jd Jc", "10s 10h 2s"));
    cases.push_back({"row sizes", r});
    r = Request(0, 1);
    cases.push_back({"no deals", r});
    r = Request(100, 1);
    r.targetError = 0.1;
    r.maxDeals = 50;
    cases.push_back({"most deals under the first round", r});
    for (const Case& c : cases) {
        PointsQuery query(pool, c.request);
        EXPECT_FALSE(query.Error().empty()) << c.what;
        EXPECT_TRUE(query.Done()) << c.what;
        EXPECT_TRUE(query.Results().empty()) << c.what;
    }
}

// A query cancelled while it runs stops at once, reports nothing, and a
// query dropped while it runs is cancelled and waited for.
TEST(ExpectationTest, CancellingARunningQuery) {
    WorkerPool pool(2);
    PointsRequest huge = Request(1 << 30, 3);
    PointsQuery query(pool, huge);
    while (query.Progress() == 0.0) {
        std::this_thread::yield();
    }
    query.Cancel();
    query.Wait();
    EXPECT_TRUE(query.Cancelled());
    EXPECT_TRUE(query.Done());
    EXPECT_LT(query.Progress(), 1.0);
    EXPECT_TRUE(query.Results().empty());
    { PointsQuery dropped(pool, huge); }
    // The same in a later round of a query aiming at an error it never reaches.
    // One block in the first round: a share strictly between 0 and 1 means
    // the second round is under way.
    PointsRequest endless = Request(16, 3);
    endless.targetError = 1e-9;
    endless.maxDeals = 1 << 30;
    PointsQuery rounds(pool, endless);
    for (double p = 0; p == 0 || p == 1; p = rounds.Progress()) {
        EXPECT_FALSE(rounds.Done());
        std::this_thread::yield();
    }
    rounds.Cancel();
    rounds.Wait();
    EXPECT_TRUE(rounds.Done());
    EXPECT_TRUE(rounds.Results().empty());
    { PointsQuery dropped(pool, endless); }
    // The pool is free for the next query.
    const std::vector<PointsEstimate> e = EstimatePoints(pool, Request(32, 3));
    EXPECT_EQ(e.size(), 3u);
}

}  // namespace
}  // namespace NUX::TARVIO::Analysis
