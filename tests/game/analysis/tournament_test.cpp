#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "base/Hooks.h"
#include "base/Random.h"
#include "game/analysis/Tournament.h"
#include "tests/support/BuildSize.h"

namespace NUX::TARVIO::Analysis {
namespace {

TournamentSettings Settings(Policy player, Policy robots, std::uint64_t seed) {
    TournamentSettings s;
    s.seed = seed;
    s.player = player;
    s.robots = robots;
    s.strong.deals = 24;
    s.strong.firstRound = 12;
    s.strong.finalists = 3;
    return s;
}

// The tally of a range is the tally of its parts, on any number of workers.
TEST(TournamentTest, TalliesAddUpOverRangesAndWorkers) {
    const TournamentSettings s = Settings(Policy::FirstChoice, Policy::Robot, 3);
    Tally whole;
    for (int threads : {1, 2, 4, 7}) {
        WorkerPool pool(threads);
        const Tally t = PlayMatches(pool, s, 0, 250);
        if (threads == 1) {
            whole = t;
            continue;
        }
        EXPECT_EQ(t, whole) << threads << " workers";
    }
    EXPECT_EQ(whole.matches, 250);
    WorkerPool pool(3);
    Tally parts = PlayMatches(pool, s, 0, 101);
    parts.Add(PlayMatches(pool, s, 101, 250));
    EXPECT_EQ(parts, whole);
    // Every match moves points between the seats; over many the sums are not all 0.
    std::int64_t squares = 0;
    for (const SeatTally& seat : whole.seats) {
        squares += seat.squares;
    }
    EXPECT_GT(squares, 0);
}

TEST(TournamentTest, StrongSeatsToo) {
    const TournamentSettings s = Settings(Policy::Strong, Policy::Strong, 8);
    const int n = testbuild::Sized(8, 2);
    WorkerPool one(1), four(4);
    EXPECT_EQ(PlayMatches(one, s, 0, n), PlayMatches(four, s, 0, n));
}

// A match is a function of the seed and its number: whatever drew from the
// game's shared generator before, and without drawing from it.
TEST(TournamentTest, MatchesNeverAskTheSharedGenerator) {
    const TournamentSettings s = Settings(Policy::Robot, Policy::Robot, 5);
    std::atomic<int> asked{0};
    ShowdownResult before;
    {
        NUX::CORE::Hooks::RandomRange counting = [&](int lo, int) {
            ++asked;
            return lo;
        };
        NUX::CORE::Installed<NUX::CORE::Hooks::RandomRange> installed(counting);
        WorkerPool pool(2);
        (void)PlayMatches(pool, s, 0, 200);
        before = PlayMatch(s, 17);
    }
    EXPECT_EQ(asked.load(), 0);
    NUX::CORE::Random::Seed(4242);
    const ShowdownResult after = PlayMatch(s, 17);
    EXPECT_EQ(after.total, before.total);
    EXPECT_NE(PlayMatch(s, 18).total,
              PlayMatch(Settings(Policy::Robot, Policy::Robot, 6), 18).total);
}

TEST(TournamentTest, SummaryIsTheMeanWithItsInterval) {
    SeatTally t;
    t.points = 30;  // 10 matches of 3, 3, ..., 3 and then a spread
    t.squares = 90;
    const SeatSummary flat = Summarize(t, 10);
    EXPECT_DOUBLE_EQ(flat.mean, 3.0);
    EXPECT_DOUBLE_EQ(flat.low, 3.0);
    EXPECT_DOUBLE_EQ(flat.high, 3.0);
    t.squares = 190;  // the same sum, spread: variance (10 * 190 - 900) / 90
    const SeatSummary spread = Summarize(t, 10);
    EXPECT_NEAR(spread.high - spread.mean, 1.96 * std::sqrt(100.0 / 9 / 10), 1e-12);
    EXPECT_DOUBLE_EQ(Summarize(t, 0).mean, 0.0);
}

}  // namespace
}  // namespace NUX::TARVIO::Analysis
