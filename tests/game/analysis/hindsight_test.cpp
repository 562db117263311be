/*
 * Checks the search for the split that would have scored most for the player once all four hands
 * are known. Two fixed deals have answers that can be worked out by hand, and seeded random deals
 * are compared with a slow scan that settles each split through ScoreShowdown. Deal builds the
 * input shared by both sides, TablePoints settles one split, and LiteralScan runs it over all of
 * them. Further tests cover single seated splits, different worker counts and deals that must be
 * refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "base/Bits.h"
#include "base/Hooks.h"
#include "game/analysis/Hindsight.h"
#include "game/analysis/Splits.h"
#include "game/logic/SpecialArrangement.h"
#include "game/logic/ZANGameLogic.h"
#include "game/logic/ZANLogic.h"
#include "tests/game/logic/StageText.h"
#include "tests/support/BuildSize.h"
#include "tests/support/Cards.h"

namespace NUX::TARVIO::Analysis {
namespace {

using testcards::Mask;

Stage Rows(const char* back, const char* middle, const char* front) {
    return Stage(Mask(back), Mask(middle), Mask(front));
}

// The robots' rows as the table makes them; the four-pair coin fixed to 1.
HindsightInput Deal(const Hands& hands, const Stage& playerRows) {
    const ZANGameLogic logic;
    // A fixed answer in place of a random draw makes the robots' rows depend on their hands alone,
    // so a deal can be built again with the same result.
    const Candidates::Draw one = [](int, int) { return 1; };
    HindsightInput in;
    in.hands = hands;
    in.playerRows = playerRows;
    for (int s = 1; s < kSeats; ++s) {
        // Seat 0 is the player, so the robot in seat s is stored at s - 1.
        in.robotRows[s - 1] = logic._AIGetStageMax(Collection(hands[s]), one);
    }
    return in;
}

// The slow literal scan: every choice of five back cards and five middle
// cards, each split settled through ScoreShowdown as the table settles it.
struct Literal {
    std::int32_t best = 0;
    std::int32_t own = 0;
    // Counts splits strictly above the player's own points; ties are left out.
    int better = 0;
    int splits = 0;
};

// The player's points when `rows` replace the rows in the input. The robots keep theirs, so two
// calls on one deal differ only through the player's split.
std::int32_t TablePoints(const HindsightInput& in, const Stage& rows) {
    const ZANGameLogic logic;
    ShowdownInput x;
    for (int s = 0; s < kSeats; ++s) {
        x.fullTypes[s] = ZANLogic::Instance().CheckTypeFullCards(in.hands[s]);
    }
    x.stages[0] = rows;
    for (int s = 1; s < kSeats; ++s) {
        x.stages[s] = in.robotRows[s - 1];
    }
    // A special arrangement of rows is looked for only when the thirteen cards as a whole form no
    // special hand.
    if (x.fullTypes[0] == ZANFullCardType::Unknown) {
        x.playerArrangement = SpecialArrangement(rows, logic);
    }
    // Rows in the wrong order are still settled, with the player marked as busted, so mis-set
    // splits get their points too and take part in the comparison.
    x.playerBusted = !rows._IsCorrectForm();
    x.robotPresent = in.robotPresent;
    return ScoreShowdown(x).total[0];
}

// Settles the player's own rows first, because each split in the loops is compared with that
// figure.
Literal LiteralScan(const HindsightInput& in) {
    std::vector<std::uint64_t> cards;
    // Each step clears the lowest set bit, so `cards` ends up with one single-card mask per card
    // of the hand.
    for (std::uint64_t m = in.hands[0]; m != 0; m &= m - 1) {
        cards.push_back(NUX::CORE::Lowest(m));
    }
    Literal r;
    r.own = TablePoints(in, in.playerRows);
    bool first = true;
    // 8192 is 2 to the 13th: each number is a choice among the thirteen card positions. Keeping
    // those with five bits, and a middle that avoids the back, leaves 1,287 x 56 = 72,072 splits.
    for (unsigned back = 0; back < 8192; ++back) {
        if (NUX::CORE::PopCount(back) != 5) {
            continue;
        }
        for (unsigned middle = 0; middle < 8192; ++middle) {
            if (NUX::CORE::PopCount(middle) != 5 || (middle & back) != 0) {
                continue;
            }
            std::uint64_t rows[3] = {0, 0, 0};
            for (int k = 0; k < 13; ++k) {
                // Positions in neither mask go to the front, which therefore gets 13 - 5 - 5 = 3
                // cards.
                rows[(back >> k & 1) ? 0 : (middle >> k & 1) ? 1 : 2] |= cards[k];
            }
            const std::int32_t p = TablePoints(in, Stage(rows[0], rows[1], rows[2]));
            // The first split sets the best outright. Starting from 0 would be wrong for a deal
            // where each split loses points: a true best of -6 would be reported as 0.
            r.best = first ? p : std::max(r.best, p);
            first = false;
            r.better += p > r.own;
            ++r.splits;
        }
    }
    return r;
}

// A royal flush, a straight flush and three Aces beat every row the robots
// can make, so the best split sweeps all three: (10 + 10 + 3) x 2 from each.
TEST(HindsightTest, TheBestSplitSweepsEveryRobot) {
    const Hands hands{Mask("As Ks Qs Js 10s 9s 8s 7s 6s 5s Ah Ad Ac"),
                      Mask("Kh Qd Jc 10h 9d 8c 7h 6d 5c 4h 3d 2c 4s"),
                      Mask("Kd Qc Jh 10d 9c 8h 7d 6c 5h 4d 3c 2h 3s"),
                      Mask("Kc Qh Jd 10c 9h 8d 7c 6h 5d 4c 3h 2d 2s")};
    const HindsightInput in = Deal(hands, Rows("As Ks Qs Js 10s", "Ah Ad Ac 9s 8s", "7s 6s 5s"));
    WorkerPool pool(4);
    const HindsightResult r = FindBestSplit(pool, in);
    ASSERT_TRUE(r.error.empty()) << r.error;
    // 3 robots x 2 x 23 = 138 points.
    EXPECT_EQ(r.bestPoints, 3 * 2 * (10 + 10 + 3));
    // Rows turns its text into masks, so the order in which the cards are written here does not
    // matter.
    EXPECT_EQ(StageText(r.best), StageText(Rows("10s Js Qs Ks As", "5s 6s 7s 8s 9s", "Ad Ac Ah")));
    EXPECT_EQ(r.splits, 72072);
    // The scan settles 72,072 splits one at a time, so it is kept to optimized builds; the fixed
    // figures above are checked in both.
    if (testbuild::kOptimized) {
        const Literal literal = LiteralScan(in);
        EXPECT_EQ(r.bestPoints, literal.best);
        EXPECT_EQ(r.playerPoints, literal.own);
        EXPECT_EQ(r.betterSplits, literal.better);
        EXPECT_EQ(literal.splits, 72072);
    }
}

// Weak cards in three suits against strong robots: three flushes, worth 6
// from each plain robot whatever they hold, are the best the player has.
TEST(HindsightTest, TheBestSplitIsASpecialArrangement) {
    const Hands hands{Mask("2h 4h 6h 8h 10h 3d 5d 7d 9d Jd 2c 4c 6c"),
                      Mask("As Ah Ad Ac Ks Kh Kd Qs Qh Js Jh 10s 3s"),
                      Mask("Kc Qc Jc 10c 9c 8c 7c 5c 3c 9s 8s 2s 2d"),
                      Mask("4s 5s 6s 7s 3h 5h 7h 9h 4d 6d 8d 10d Qd")};
    const HindsightInput in = Deal(hands, Rows("3d 5d 7d 9d Jd", "2h 4h 6h 8h 10h", "2c 4c 6c"));
    WorkerPool pool(3);
    const HindsightResult r = FindBestSplit(pool, in);
    ASSERT_TRUE(r.error.empty()) << r.error;
    // Five hearts, five diamonds and three clubs: 6 points from each of three robots make 18.
    EXPECT_EQ(r.bestPoints, 18);
    EXPECT_EQ(SpecialArrangement(r.best, ZANGameLogic()), ZANSpecialType::ThreeFlush);
    // The player did play three flushes: nothing scores more.
    EXPECT_EQ(r.playerPoints, 18);
    // The player already has the best score, and splits that merely equal it do not count as
    // better.
    EXPECT_EQ(r.betterSplits, 0);
    if (testbuild::kOptimized) {
        const Literal literal = LiteralScan(in);
        EXPECT_EQ(r.bestPoints, literal.best);
        EXPECT_EQ(r.betterSplits, literal.better);
    }
}

// Shuffles the 52 card numbers and gives seat s positions 13 * s to 13 * s + 12, so seat 2 gets 26
// to 38. The standard leaves the exact shuffle to the library, so a deal number from a failure may
// mean other cards elsewhere.
Hands RandomDeal(std::mt19937_64& rng) {
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), rng);
    Hands hands{};
    for (int s = 0; s < kSeats; ++s) {
        for (int k = 0; k < 13; ++k) {
            hands[s] |= 1ull << deck[13 * s + k];
        }
    }
    return hands;
}

// Each split as the search seats it, against the same split settled
// literally, on sampled splits of many deals.
TEST(HindsightTest, EverySeatedSplitScoresAsTheTableScoresIt) {
    std::mt19937_64 rng(2026);
    const ZANGameLogic logic;
    for (int d = 0; d < testbuild::Sized(300, 30); ++d) {
        const Hands hands = RandomDeal(rng);
        const HindsightInput in = Deal(hands, logic._AIGetStageMax(Collection(hands[0])));
        std::array<SeatPlay, kSeats> seats{};
        for (int s = 1; s < kSeats; ++s) {
            seats[s] = PlayedSeat(s, in.robotRows[s - 1],
                                  ZANLogic::Instance().CheckTypeFullCards(hands[s]), logic);
        }
        // The robots are seated once per deal. Below, only seat 0 and the busted flag change from
        // split to split, so both must be set before each scoring.
        ShowdownTable table = TableOf(seats, in.robotPresent);
        const Splits splits(hands[0], 0, logic);
        for (int k = 0; k < 200; ++k) {
            const int back = static_cast<int>(rng() % Splits::kBacks);
            // Splits are numbered back by back, kMiddles to each. The chosen number thus lies
            // within the single back that ForEach is asked to visit, and the callback passes over
            // the others.
            const int want = back * Splits::kMiddles + static_cast<int>(rng() % Splits::kMiddles);
            splits.ForEach(
                back, back + 1,
                [&](int i, const Splits::Row& b, const Splits::Row& m, const Splits::Row& f) {
                    if (i != want) {
                        return;
                    }
                    const SeatPlay play = splits.Play(b, m, f);
                    table.seats[0] = play.seat;
                    table.playerBusted = play.busted;
                    // A failed ASSERT returns from the lambda only, so the remaining samples are
                    // still tried.
                    ASSERT_EQ(ScoreShowdownFor(table, 0).points, TablePoints(in, splits.StageOf(i)))
                        << "deal " << d << " split " << i;
                });
        }
    }
}

// The whole search against the literal scan of every split.
TEST(HindsightTest, MatchesTheLiteralScanOnRandomDeals) {
    std::mt19937_64 rng(77);
    const ZANGameLogic logic;
    WorkerPool pool(4);
    for (int d = 0; d < testbuild::Sized(12, 1); ++d) {
        const Hands hands = RandomDeal(rng);
        HindsightInput in = Deal(hands, logic._AIGetStageMax(Collection(hands[0])));
        // The middle robot is away when d leaves remainder 1 on division by 3, as for deals 1 and
        // 4, so absent seats are covered as well.
        in.robotPresent = {true, d % 3 != 1, true};
        const HindsightResult r = FindBestSplit(pool, in);
        ASSERT_TRUE(r.error.empty()) << r.error;
        const Literal literal = LiteralScan(in);
        EXPECT_EQ(r.bestPoints, literal.best) << "deal " << d;
        EXPECT_EQ(r.playerPoints, literal.own) << "deal " << d;
        EXPECT_EQ(r.betterSplits, literal.better) << "deal " << d;
        // Several splits may tie for the best, so the returned one is not compared with a fixed
        // split but settled again, to show that it really earns the points reported.
        EXPECT_EQ(TablePoints(in, r.best), r.bestPoints) << "deal " << d;
    }
}

TEST(HindsightTest, TheAnswerDoesNotDependOnTheWorkers) {
    std::mt19937_64 rng(5);
    const ZANGameLogic logic;
    for (int d = 0; d < testbuild::Sized(3, 1); ++d) {
        const Hands hands = RandomDeal(rng);
        const HindsightInput in = Deal(hands, logic._AIGetStageMax(Collection(hands[0])));
        HindsightResult first;
        for (int threads : {1, 2, 4, 7}) {
            WorkerPool pool(threads);
            const HindsightResult r = FindBestSplit(pool, in);
            if (threads == 1) {
                // The later counts are compared with the one-worker answer, so 1 has to stay first
                // in the list.
                first = r;
                continue;
            }
            // Comparing the split itself, not just its points, means that a tie must be broken the
            // same way whichever worker finishes first.
            EXPECT_EQ(StageText(r.best), StageText(first.best)) << threads << " threads";
            EXPECT_EQ(r.bestPoints, first.bestPoints) << threads << " threads";
            EXPECT_EQ(r.betterSplits, first.betterSplits) << threads << " threads";
        }
    }
}

TEST(HindsightTest, ABadDealIsRefusedWithAReason) {
    WorkerPool pool(1);
    const Hands hands{Mask("As Ks Qs Js 10s 9s 8s 7s 6s 5s Ah Ad Ac"),
                      Mask("Kh Qd Jc 10h 9d 8c 7h 6d 5c 4h 3d 2c 4s"),
                      Mask("Kd Qc Jh 10d 9c 8h 7d 6c 5h 4d 3c 2h 3s"),
                      Mask("Kc Qh Jd 10c 9h 8d 7c 6h 5d 4c 3h 2d 2s")};
    HindsightInput in = Deal(hands, Rows("As Ks Qs Js 10s", "Ah Ad Ac 9s 8s", "7s 6s 5s"));
    // Each bad input is a copy of the good deal with one thing wrong. Here the thirteen cards are
    // still right, but the rows hold 4, 6 and 3.
    HindsightInput shortRows = in;
    shortRows.playerRows = Rows("As Ks Qs Js", "Ah Ad Ac 9s 8s 10s", "7s 6s 5s");
    HindsightInput foreign = in;
    // The first robot's rows use the 2s, which the last robot holds, in place of its own 4s.
    foreign.robotRows[0] = Rows("Kh Qd Jc 10h 9d", "8c 7h 6d 5c 4h", "3d 2c 2s");
    HindsightInput shared = in;
    // The As is now in both the player's hand and the last robot's.
    shared.hands[3] = Mask("Kc Qh Jd 10c 9h 8d 7c 6h 5d 4c 3h 2d As");
    for (const HindsightInput* bad : {&shortRows, &foreign, &shared}) {
        const HindsightResult r = FindBestSplit(pool, *bad);
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(r.splits, 0);
    }
}

}  // namespace
}  // namespace NUX::TARVIO::Analysis
