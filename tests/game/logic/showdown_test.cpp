/*
 * Checks how a table of one player and three robots is scored, from special hands through row
 * points and sweeps to chips. Fixed-deal tests build four seats, turn them into a scoring input,
 * adjust flags such as busted or absent, and score it through a fixture that also replays the
 * result step by step. Random deals are compared with a separate calculation and with the one-seat
 * scoring. Seat 0 is the player and seats 1 to 3 are the robots, so robot flags are indexed by
 * seat minus one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "base/Saturating.h"
#include "game/logic/Showdown.h"
#include "game/logic/SpecialArrangement.h"
#include "game/logic/ZANGameLogic.h"
#include "game/logic/ZANLogic.h"
#include "game/logic/ZANRules.h"
#include "game/logic/ZANScoreCard.h"
#include "tests/support/Cards.h"

namespace NUX::TARVIO {
namespace {

using testcards::Mask;
using Seats = std::array<Stage, kSeats>;

Stage Rows(const char* back, const char* middle, const char* front) {
    return Stage(Mask(back), Mask(middle), Mask(front));
}

// Leaves the split to Stage, which deals a collection into back, middle and front by ascending
// card index. That suits special hands, whose rows are not compared.
Stage Hand(const char* cards) {
    return Stage(Collection(Mask(cards)));
}

// Every seat's special hand read from its cards, as the table does at the deal.
ShowdownInput Input(const Seats& stages, std::int64_t stake = 100) {
    // The scoring takes each seat's kind of hand from fullTypes, so tests may overwrite the
    // entries set here. Flags left alone mean a player who is not busted, has no special
    // arrangement and faces three present robots.
    ShowdownInput in;
    in.stages = stages;
    for (int s = 0; s < kSeats; ++s) {
        in.fullTypes[s] = ZANLogic::Instance().CheckTypeFullCards(stages[s].Mask());
    }
    in.stake = stake;
    return in;
}

// Returns the union of the seats' cards and reports a failure if two seats hold the same card.
// Comparing the result with the full deck shows that the seats cover all 52 cards; empty seats add
// nothing.
std::uint64_t DealMask(const Seats& stages) {
    std::uint64_t all = 0;
    for (const Stage& s : stages) {
        EXPECT_EQ(all & s.Mask(), 0u) << "seats share a card";
        all |= s.Mask();
    }
    return all;
}

// Plain seats of every kind; the player's rows beat everyone's.
//   back:   player full house > 3 flush > 1 straight > 2 two pair (1 point each)
//   middle: player full house (2) > 1 two pair > 2 pair of fours > 3 lower pair of fours
//   front:  player three tens (3) > 1 pair of sevens > 3 pair of threes > 2 ace high
Seats PlainDeal() {
    return {
        Rows("As Ah Ad Ks Kh", "Qs Qh Qd 2c 2s", "10s 10h 10d"),
        Rows("9s 8h 7d 6c 5s", "9h 9d 8s 8d Js", "7s 7h 3c"),
        Rows("6s 6h 5h 5d Jh", "4s 4h Kd Qc 3d", "Ac Jd 2h"),
        Rows("Kc Jc 9c 8c 5c", "10c 7c 4c 4d 2d", "3s 3h 6d"),
    };
}

// A plain player against FourThirce (king high), Dragon and FourThirce (queen high).
Seats SpecialDeal() {
    return {
        Rows("Ah Ad Ac 7h 7d", "Jh Jd Jc 2c 2d", "8h 8d 8c"),
        Hand("3h 3d 3c 5s 5h 5c 9h 9d 9c Kh Kd Kc 2s"),
        Hand("2h 3s 4s 5d 6s 7c 8s 9s 10s Js Qs Ks As"),
        Hand("4h 4d 4c 6h 6d 6c 10h 10d 10c Qh Qd Qc 7s"),
    };
}

// The figures a routine shows must add up step by step to the totals.
void ExpectConsistent(const ShowdownInput& in, const ShowdownResult& r) {
    // p is a running tally that follows the showdown: special hands, penalty, three rows, sweeps.
    // It is compared after each step, so a failure points at the step where the figures part.
    SeatPoints p{};
    // Each pair of seats appears twice, once from either side: -6 for (0, 1) and 6 for (1, 0) in
    // the special deal. Crediting player2 as well would count the pair twice.
    for (const SpecialSettlement& pair : r.special) {
        p[pair.player1] += pair.points;
    }
    EXPECT_EQ(p, r.afterSpecial);
    for (int s = 0; s < kSeats; ++s) {
        p[s] += r.penalty[s];
    }
    EXPECT_EQ(p, r.shown);
    // Rows are revealed front first, while rowResult is indexed by row number. order translates
    // between the two, and the player's share of each step must land in the matching rowResult
    // entry.
    const int order[] = {kRowFront, kRowMiddle, kRowBack};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(r.rows[k].row, order[k]);
        for (int s = 0; s < kSeats; ++s) {
            p[s] += r.rows[k].added[s];
        }
        EXPECT_EQ(p, r.rows[k].points) << "row step " << k;
        EXPECT_EQ(r.rowResult[order[k]], r.rows[k].added[0]);
    }
    // A sweep is listed once, unlike a special pair, so both the gain and the loss are applied
    // here.
    for (int k = 0; k < r.sweepCount; ++k) {
        p[r.sweeps[k].winner] += r.sweeps[k].points;
        p[r.sweeps[k].loser] -= r.sweeps[k].points;
    }
    EXPECT_EQ(p, r.total);
    for (int s = 0; s < kSeats; ++s) {
        EXPECT_EQ(std::accumulate(r.between[s].begin(), r.between[s].end(), 0), r.total[s]);
        EXPECT_EQ(r.chips[s], ChipDelta(in.stake, r.total[s]));
        // winStage marks wins row by row and win3 counts them over the three rows, so their sums
        // for a seat must agree. The check adds up the opponents and does not compare them one by
        // one.
        int rows = 0;
        for (int row = 0; row < 3; ++row) {
            rows += r.winStage[row][s][0] + r.winStage[row][s][1] + r.winStage[row][s][2] +
                    r.winStage[row][s][3];
        }
        EXPECT_EQ(rows, std::accumulate(r.win3[s].begin(), r.win3[s].end(), 0));
    }
}

// Score wraps ScoreShowdown so that a test's own figures come on top of the step-by-step replay.
// The replay uses EXPECT checks, which record a failure and let the test carry on.
class ShowdownTest : public ::testing::Test {
  protected:
    ShowdownResult Score(const ShowdownInput& in) {
        const ShowdownResult r = ScoreShowdown(in);
        ExpectConsistent(in, r);
        return r;
    }
    ZANGameLogic logic;
};

TEST_F(ShowdownTest, PlainSeatsRowByRowThenSweeps) {
    const Seats deal = PlainDeal();
    ASSERT_EQ(DealMask(deal), NUX::CORE::kFullDeckMask);
    const ShowdownInput in = Input(deal);
    // A special kind would take its seat out of the row comparison and make the figures below
    // meaningless, so the test stops here if the deal is not plain.
    for (const ZANFullCardType t : in.fullTypes) {
        ASSERT_EQ(t, ZANFullCardType::Unknown);
    }
    const ShowdownResult r = Score(in);

    EXPECT_EQ(r.afterSpecial, (SeatPoints{0, 0, 0, 0}));
    EXPECT_EQ(r.penalty, (SeatPoints{0, 0, 0, 0}));
    // Front, middle, back: what the four point displays add and then read.
    EXPECT_EQ(r.rows[0].added, (SeatPoints{9, -1, -5, -3}));
    // A loser pays what the winning row is worth, not its own. Robot 1's pair of sevens takes 1
    // each from robots 2 and 3 and pays 3 for the player's three tens: 1 + 1 - 3 = -1.
    EXPECT_EQ(r.rows[0].points, (SeatPoints{9, -1, -5, -3}));
    EXPECT_EQ(r.rows[1].added, (SeatPoints{6, 0, -2, -4}));
    EXPECT_EQ(r.rows[1].points, (SeatPoints{15, -1, -7, -7}));
    EXPECT_EQ(r.rows[2].added, (SeatPoints{3, -1, -3, 1}));
    EXPECT_EQ(r.rows[2].points, (SeatPoints{18, -2, -10, -6}));
    EXPECT_EQ(r.rowResult, (std::array<std::int32_t, 3>{3, 6, 9}));  // back, middle, front

    // The player sweeps all three robots, robot 1 sweeps robot 2.
    ASSERT_EQ(r.sweepCount, 4);
    // Winner, loser and points. A sweep pays the winner's three row values a second time: 3 + 2 +
    // 1 = 6 for the player, 1 + 1 + 1 = 3 for robot 1.
    const int want[4][3] = {{0, 1, 6}, {0, 2, 6}, {0, 3, 6}, {1, 2, 3}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(r.sweeps[k].winner, want[k][0]);
        EXPECT_EQ(r.sweeps[k].loser, want[k][1]);
        EXPECT_EQ(r.sweeps[k].points, want[k][2]);
    }
    // Robot 1 was swept, then swept robot 2: the later picture stays.
    EXPECT_EQ(r.sweepLabel,
              (std::array<int, 4>{kLabelSwept, kLabelSwept, kLabelWasSwept, kLabelWasSwept}));

    // Robot 1 stood at -2 after the rows, pays 6 to the player and takes 3 from robot 2: -2 - 6 +
    // 3 = -5, or -500 chips at stake 100.
    EXPECT_EQ(r.total, (SeatPoints{36, -5, -19, -12}));
    EXPECT_EQ(r.chips, (std::array<std::int64_t, 4>{3600, -500, -1900, -1200}));

    // Full house, full house, three of a kind: 1 + 2 + 3 from the rows and 6
    // for the sweep, 1,200 chips from each robot at stake 100.
    for (int j = 1; j < 4; ++j) {
        EXPECT_EQ(r.between[0][j], 12) << j;
        EXPECT_EQ(r.between[j][0], -12) << j;
    }
    // Plain rows worth 1 each: 1 + 1 + 1 and 3 for the sweep.
    EXPECT_EQ(r.between[1][2], 6);

    // win3[s][t] counts the rows seat s won against seat t. Between robots 1 and 3 that is 2
    // against 1: robot 1 takes front and middle, robot 3 the back.
    const SeatMatrix win3 = {{{0, 3, 3, 3}, {0, 0, 3, 2}, {0, 0, 0, 1}, {0, 1, 2, 0}}};
    EXPECT_EQ(r.win3, win3);
    EXPECT_EQ(r.winStage[kRowBack][3][1], 1);
    EXPECT_EQ(r.winStage[kRowMiddle][2][3], 1);
    EXPECT_EQ(r.winStage[kRowFront][3][2], 1);
    EXPECT_EQ(r.winStage[kRowBack][1][3], 0);
}

TEST_F(ShowdownTest, BustedPlayerPaysSixToEachRobotBeforeTheirOwnRows) {
    ShowdownInput in = Input(PlainDeal());
    // The player's rows here are in legal order, so it is the flag, not the cards, that makes the
    // scoring treat the hand as busted.
    in.playerBusted = true;
    const ShowdownResult r = Score(in);

    EXPECT_EQ(r.role[0], ShowdownRole::Busted);
    EXPECT_EQ(r.penalty, (SeatPoints{-18, 6, 6, 6}));
    EXPECT_EQ(r.shown, (SeatPoints{-18, 6, 6, 6}));
    // The robots still compare rows with one another on top of the penalty. Robot 1 goes from 6 to
    // 8 and then 10, breaks even on the back row, and ends at 13 after sweeping robot 2 for 3.
    EXPECT_EQ(r.rows[0].points, (SeatPoints{-18, 8, 4, 6}));
    EXPECT_EQ(r.rows[1].points, (SeatPoints{-18, 10, 4, 4}));
    EXPECT_EQ(r.rows[2].points, (SeatPoints{-18, 10, 2, 6}));
    EXPECT_EQ(r.rowResult, (std::array<std::int32_t, 3>{0, 0, 0}));
    // No sweep involves the player, though its rows beat everyone's.
    ASSERT_EQ(r.sweepCount, 1);
    EXPECT_EQ(r.sweeps[0].winner, 1);
    EXPECT_EQ(r.sweeps[0].loser, 2);
    EXPECT_EQ(r.sweepLabel, (std::array<int, 4>{kNoLabel, kLabelSwept, kLabelWasSwept, kNoLabel}));
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(r.win3[0][j], 0);
        EXPECT_EQ(r.win3[j][0], 0);
    }
    EXPECT_EQ(r.total, (SeatPoints{-18, 13, -1, 6}));
}

TEST_F(ShowdownTest, SpecialHandsAreSettledFirstAndNotCompared) {
    const Seats deal = SpecialDeal();
    ASSERT_EQ(DealMask(deal), NUX::CORE::kFullDeckMask);
    const ShowdownInput in = Input(deal);
    ASSERT_EQ(in.fullTypes[0], ZANFullCardType::Unknown);
    ASSERT_EQ(in.fullTypes[1], ZANFullCardType::FourThirce);
    ASSERT_EQ(in.fullTypes[2], ZANFullCardType::Dragon);
    ASSERT_EQ(in.fullTypes[3], ZANFullCardType::FourThirce);
    const ShowdownResult r = Score(in);

    EXPECT_EQ(r.role, (std::array<ShowdownRole, 4>{ShowdownRole::Plain, ShowdownRole::Special,
                                                   ShowdownRole::Special, ShowdownRole::Special}));
    // The settlement's pair order, and what player1 took in each. Robots 1 and
    // 3 hold the same kind: robot 1's king-high cards win.
    const int want[12][3] = {{0, 1, -6},  {0, 2, -36}, {0, 3, -6}, {1, 0, 6},
                             {1, 2, -36}, {1, 3, 6},   {2, 1, 36}, {2, 0, 36},
                             {2, 3, 36},  {3, 0, 6},   {3, 1, -6}, {3, 2, -36}};
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(r.special[k].player1, want[k][0]) << k;
        EXPECT_EQ(r.special[k].player2, want[k][1]) << k;
        EXPECT_EQ(r.special[k].points, want[k][2]) << k;
    }
    EXPECT_EQ(r.afterSpecial, (SeatPoints{-48, -24, 108, -36}));
    // Three of the four seats are special, which leaves no two plain seats to compare, so rows and
    // sweeps add nothing.
    for (const ShowdownRowStep& step : r.rows) {
        EXPECT_EQ(step.added, (SeatPoints{0, 0, 0, 0}));
    }
    EXPECT_EQ(r.sweepCount, 0);
    EXPECT_EQ(r.total, (SeatPoints{-48, -24, 108, -36}));
}

TEST_F(ShowdownTest, SpecialPlayerHandIgnoresItsArrangement) {
    const Seats base = SpecialDeal();
    const Seats deal = {base[2], base[1], base[0], base[3]};  // the player holds the Dragon
    ShowdownInput in = Input(deal);
    // Both settings would matter for a plain hand. The Dragon takes precedence, so there is no
    // penalty and no arrangement win, and the player collects 36 from each robot, 108 in all.
    in.playerArrangement = ZANSpecialType::ThreeFlush;
    in.playerBusted = true;
    const ShowdownResult r = Score(in);
    EXPECT_EQ(r.role[0], ShowdownRole::Special);
    EXPECT_EQ(r.penalty, (SeatPoints{0, 0, 0, 0}));
    EXPECT_EQ(r.total, (SeatPoints{108, -24, -48, -36}));
}

// The flat penalty replaces only the player's dealings: a robot's special
// hand still collects from the other robots.
TEST_F(ShowdownTest, BustedPlayerAgainstSpecialRobots) {
    ShowdownInput in = Input(SpecialDeal());
    in.playerBusted = true;
    const ShowdownResult r = Score(in);
    // Dealings with the player drop out of the special settlement: robot 2's Dragon collects 36
    // each from robots 1 and 3, giving 72 in place of 108. From the player it gets the same flat 6
    // as the other robots.
    EXPECT_EQ(r.afterSpecial, (SeatPoints{0, -30, 72, -42}));
    EXPECT_EQ(r.penalty, (SeatPoints{-18, 6, 6, 6}));
    EXPECT_EQ(r.total, (SeatPoints{-18, -24, 78, -36}));
}

TEST_F(ShowdownTest, ThreeFlushesCollectSixFromEachPlainRobot) {
    const Seats deal = {
        Rows("2s 5s 7s 9s Js", "3h 6h 8h 10h Qh", "4d 9d Kd"),
        Rows("Ac Ad As Kc Kh", "Qc Qd Qs 2c 2h", "Jc Jd Jh"),
        Rows("9c 9h 8c 8d 4c", "7c 7d 6c 5c 3c", "5h 4h 2d"),
        Rows("Ks 8s 6s 4s 3s", "10s 10d 10c 6d 5d", "Ah 7h 3d"),
    };
    ASSERT_EQ(DealMask(deal), NUX::CORE::kFullDeckMask);
    ShowdownInput in = Input(deal);
    in.playerArrangement = SpecialArrangement(deal[0], logic);
    ASSERT_EQ(in.playerArrangement, ZANSpecialType::ThreeFlush);
    const ShowdownResult r = Score(in);

    EXPECT_EQ(r.role[0], ShowdownRole::Special);
    EXPECT_EQ(r.afterSpecial, (SeatPoints{18, -6, -6, -6}));
    // With the player settled as special, only the robots compare rows. Robot 1's three jacks take
    // 3 from each of the other two; robot 3's ace high takes 1 from robot 2 and pays 3, giving -2.
    EXPECT_EQ(r.rows[0].added, (SeatPoints{0, 6, -4, -2}));
    ASSERT_EQ(r.sweepCount, 3);
    EXPECT_EQ(r.sweeps[2].winner, 3);
    EXPECT_EQ(r.sweeps[2].loser, 2);
    EXPECT_EQ(r.total, (SeatPoints{18, 18, -24, -12}));
}

TEST_F(ShowdownTest, ThreeStraightsLoseToASpecialHand) {
    const Seats deal = {
        Rows("3s 4h 5d 6c 7s", "8h 9d 10c Js Qh", "Ah 2d 3c"),
        Hand("2h 3d 4s 5s 6s 7c 8s 9s 10s Jh Qs Ks As"),
        Stage(),
        Stage(),
    };
    ShowdownInput in = Input(deal);
    in.playerArrangement = SpecialArrangement(deal[0], logic);
    in.robotPresent = {true, false, false};
    ASSERT_EQ(in.playerArrangement, ZANSpecialType::ThreeStraight);
    ASSERT_EQ(in.fullTypes[1], ZANFullCardType::Dragon);
    const ShowdownResult r = Score(in);
    EXPECT_EQ(r.total, (SeatPoints{-36, 36, 0, 0}));
}

TEST_F(ShowdownTest, AbsentRobotsTakeNoPart) {
    struct Case {
        const char* name;
        Seats deal;
        bool busted;
        std::array<bool, 3> present;
        SeatPoints total;
    };
    // In the first case the player gets 12 from each remaining robot, while robot 1 pays 12 and
    // takes 6 from robot 2. The busted penalty is 6 for each robot present, so it shrinks to 12
    // with two robots and to 0 with none.
    const Case cases[] = {
        {"robot 3 away", PlainDeal(), false, {true, true, false}, {24, -6, -18, 0}},
        {"busted, robot 3 away", PlainDeal(), true, {true, true, false}, {-12, 12, 0, 0}},
        {"Dragon away", SpecialDeal(), false, {true, false, true}, {-12, 12, 0, 0}},
        {"nobody at the table", PlainDeal(), false, {false, false, false}, {0, 0, 0, 0}},
        {"busted, nobody at the table", PlainDeal(), true, {false, false, false}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowdownInput in = Input(c.deal);
        in.playerBusted = c.busted;
        in.robotPresent = c.present;
        const ShowdownResult r = Score(in);
        EXPECT_EQ(r.total, c.total);
        for (int s = 1; s < kSeats; ++s) {
            if (!c.present[s - 1]) {
                EXPECT_EQ(r.role[s], ShowdownRole::Absent);
                EXPECT_EQ(r.chips[s], 0);
                EXPECT_EQ(r.sweepLabel[s], kNoLabel);
                for (int j = 0; j < kSeats; ++j) {
                    EXPECT_EQ(r.between[j][s], 0);
                }
            }
        }
    }
}

// Two rows of equal score each beat the other: both seats take their row's
// points, and the tie counts towards a sweep.
TEST_F(ShowdownTest, EqualScoresBeatEachOther) {
    // The middle rows are both pairs of twos with different side cards. IsBigger holds in both
    // directions for them, which the assertions below confirm before the scoring is tested.
    const Seats deal = {
        Rows("Ah Ad Ac 9h 9d", "2d 2h As Kd 4c", "Qh 8d 6c"),
        Rows("Kh Kc Ks 8h 8c", "2c 2s 3d 4d 5d", "Jh 10d 7c"),
        Stage(),
        Stage(),
    };
    DealMask(deal);
    const ZANRules& rules = ZANRules::Instance();
    ASSERT_TRUE(rules.IsBigger(deal[0].middle.Mask(), deal[1].middle.Mask()));
    ASSERT_TRUE(rules.IsBigger(deal[1].middle.Mask(), deal[0].middle.Mask()));

    ShowdownInput in = Input(deal);
    in.robotPresent = {true, false, false};
    const ShowdownResult r = Score(in);
    EXPECT_EQ(r.rows[1].added, (SeatPoints{1, 1, 0, 0}));
    EXPECT_EQ(r.win3[0][1], 3);
    EXPECT_EQ(r.win3[1][0], 1);
    ASSERT_EQ(r.sweepCount, 1);
    // The rows leave the player at 3 and robot 1 at -1. The sweep then moves 1 + 1 + 1 = 3 points,
    // so the totals add up to 2 and not 0.
    EXPECT_EQ(r.total, (SeatPoints{6, -4, 0, 0}));  // both gained from the tie
}

TEST_F(ShowdownTest, ChipsStopAtTheLimits) {
    const std::int64_t kMax = NUX::CORE::kInt64Max, kMin = NUX::CORE::kInt64Min;
    // A tenth of the maximum times 36, -19 or -12 leaves the 64-bit range and stops at its ends,
    // while times -5 still fits and stays exact.
    const ShowdownResult r = Score(Input(PlainDeal(), kMax / 10));
    EXPECT_EQ(r.chips, (std::array<std::int64_t, 4>{kMax, -5 * (kMax / 10), kMin, kMin}));

    struct Product {
        std::int64_t stake;
        std::int32_t points;
        std::int64_t chips;
    };
    const Product products[] = {
        {100, 0, 0},      {100, -19, -1900}, {kMax, 1, kMax},     {kMax, 2, kMax}, {kMax, -2, kMin},
        {kMin, -1, kMax}, {kMin, 1, kMin},   {kMax / 2, 3, kMax}, {0, 36, 0},      {kMax, 0, 0},
    };
    for (const Product& p : products) {
        EXPECT_EQ(ChipDelta(p.stake, p.points), p.chips) << p.stake << " x " << p.points;
    }

    struct Balance {
        std::int64_t balance;
        std::int64_t delta;
        std::int64_t settled;
    };
    // A settled balance stays between 0 and the maximum, so 1000 - 5000 gives 0. A negative
    // balance can still recover: -3 + 10 = 7.
    const Balance balances[] = {
        {1000, 1200, 2200}, {1000, -1000, 0}, {1000, -5000, 0}, {0, 0, 0},       {kMax, 1, kMax},
        {kMax, kMax, kMax}, {5, kMin, 0},     {kMin, -1, 0},    {kMin, kMax, 0}, {-3, 10, 7},
    };
    for (const Balance& b : balances) {
        EXPECT_EQ(SettledBalance(b.balance, b.delta), b.settled) << b.balance << " + " << b.delta;
    }

    // What the result line shows: the balance really moved ("LOSE -100" with
    // 100 left, not the -180 the points are worth).
    const Balance moved[] = {
        {100, -180, -100}, {100, -100, -100}, {1000, 1200, 1200}, {0, -50, 0},
        {kMax, 1, 0},      {kMax - 5, 9, 5},  {-3, -10, 0},       {5, kMin, -5},
    };
    // In this table the settled field holds the chips moved, after the limits have cut the change:
    // from kMax - 5 a win of 9 moves only 5. A balance already below zero moves 0 on a further
    // loss.
    for (const Balance& b : moved) {
        EXPECT_EQ(ChipsMoved(b.balance, b.delta), b.settled) << b.balance << " + " << b.delta;
    }
}

// A shuffled deck dealt thirteen to a seat, each seat's cards in deal order
// as back, middle and front rows (mis-set or not).
Seats ShuffledRows(std::mt19937_64& rng) {
    // Cards are bit numbers 0 to 51. Each seat takes its own slice of thirteen, with positions 0
    // to 4 going to the back, 5 to 9 to the middle and 10 to 12 to the front, so no card reaches
    // two seats.
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), rng);
    Seats deal;
    for (int s = 0; s < kSeats; ++s) {
        std::uint64_t rows[3] = {0, 0, 0};
        for (int k = 0; k < 13; ++k) {
            rows[RowOf(k)] |= 1ull << deck[13 * s + k];
        }
        deal[s] = Stage(rows[0], rows[1], rows[2]);
    }
    return deal;
}

// Random plain tables against the closed form: each seat takes its winning
// rows' points and pays the others', plus the sweeps; the totals add up to 0
// unless two compared rows tied.
TEST_F(ShowdownTest, MatchesTheClosedFormOnRandomTables) {
    const ZANRules& rules = ZANRules::Instance();
    const ZANScoreCard points;
    std::mt19937_64 rng(12);
    for (int n = 0; n < 2000; ++n) {
        const Seats deal = ShuffledRows(rng);
        ShowdownInput in = Input(deal);
        in.fullTypes.fill(ZANFullCardType::Unknown);  // compare every seat's rows
        const ShowdownResult r = Score(in);

        auto pts = [&](int s, int row) {
            return row == kRowBack     ? points._GetScoreCardStageBack(deal[s].back)
                   : row == kRowMiddle ? points._GetScoreCardStageMiddle(deal[s].middle)
                                       : points._GetScoreCardStageFront(deal[s].front);
        };
        auto row = [&](int s, int k) {
            return k == kRowBack     ? deal[s].back.Mask()
                   : k == kRowMiddle ? deal[s].middle.Mask()
                                     : deal[s].front.Mask();
        };
        SeatPoints want{};
        bool tie = false;
        for (int s = 0; s < kSeats; ++s) {
            // Visits each pair from both sides, and row points change want[s] alone. Where one row
            // is bigger, one visit adds its points and the other subtracts them; in a tie both
            // visits add and nobody pays, which is why the zero-sum check below skips such tables.
            for (int t = 0; t < kSeats; ++t) {
                if (t == s) {
                    continue;
                }
                int won = 0;
                for (int k = 0; k < 3; ++k) {
                    const bool beats = rules.IsBigger(row(s, k), row(t, k));
                    tie |= beats && rules.IsBigger(row(t, k), row(s, k));
                    won += beats;
                    want[s] += beats ? pts(s, k) : -pts(t, k);
                }
                if (won == 3) {
                    const int swept = pts(s, 0) + pts(s, 1) + pts(s, 2);
                    want[s] += swept;
                    want[t] -= swept;
                }
            }
        }
        ASSERT_EQ(r.total, want) << "table " << n;
        if (!tie) {
            ASSERT_EQ(std::accumulate(r.total.begin(), r.total.end(), 0), 0) << "table " << n;
        }
    }
}

// One seat's outcome alone is that seat's part of the whole result, on tables
// of every kind: special hands and arrangements, a mis-set player, empty seats.
TEST_F(ShowdownTest, OneSeatsOutcomeIsItsPartOfTheWholeResult) {
    std::mt19937_64 rng(31);
    for (int n = 0; n < 3000; ++n) {
        const Seats deal = ShuffledRows(rng);
        ShowdownInput in = Input(deal);
        // A shuffled deck seldom yields a special hand, so about one seat in eight is given a
        // random kind, whatever its cards.
        for (int s = 0; s < kSeats; ++s) {
            if (rng() % 8 == 0) {
                in.fullTypes[s] = kSpecialHands[rng() % std::size(kSpecialHands)];
            }
        }
        in.playerBusted = rng() % 4 == 0;
        in.playerArrangement =
            rng() % 8 == 0 ? ZANSpecialType::ThreeFlush : ZANSpecialType::Unknown;
        for (bool& present : in.robotPresent) {
            present = rng() % 6 != 0;
        }
        const ShowdownTable table = PrepareShowdown(in);
        const ShowdownResult r = ScoreShowdown(table);
        for (int s = 0; s < kSeats; ++s) {
            const SeatOutcome o = ScoreShowdownFor(table, s);
            // Read from the list of sweeps because a label keeps one picture per seat. A seat can
            // be swept by one opponent and sweep another, and then both flags must be set.
            bool swept = false, sweeping = false;
            for (int k = 0; k < r.sweepCount; ++k) {
                swept = swept || r.sweeps[k].loser == s;
                sweeping = sweeping || r.sweeps[k].winner == s;
            }
            ASSERT_EQ(o.points, r.total[s]) << "table " << n << " seat " << s;
            ASSERT_EQ(o.role, r.role[s]) << "table " << n << " seat " << s;
            ASSERT_EQ(o.swept, swept) << "table " << n << " seat " << s;
            ASSERT_EQ(o.sweeping, sweeping) << "table " << n << " seat " << s;
        }
    }
}

TEST(SpecialArrangementTest, Rows) {
    const ZANGameLogic logic;
    struct Case {
        const char* back;
        const char* middle;
        const char* front;
        ZANSpecialType type;
    };
    // One card is enough to lose an arrangement: Kd turned to Kc in front, or Qh to Qc in the
    // middle, breaks three flushes. Empty rows give Unknown as well.
    const Case cases[] = {
        {"2s 5s 7s 9s Js", "3h 6h 8h 10h Qh", "4d 9d Kd", ZANSpecialType::ThreeFlush},
        {"3s 4h 5d 6c 7s", "8h 9d 10c Js Qh", "Ah 2d 3c", ZANSpecialType::ThreeStraight},
        {"3s 4h 5d 6c 7s", "8h 9d 10c Js Qh", "Jd Qc Kd", ZANSpecialType::ThreeStraight},
        // Straight flushes are flushes first.
        {"3s 4s 5s 6s 7s", "8h 9h 10h Jh Qh", "Ad 2d 3d", ZANSpecialType::ThreeFlush},
        // Queen, King, Ace is no three-card run: the Ace is low.
        {"3s 4h 5d 6c 7s", "8h 9d 10c Js Qh", "Qd Kc Ad", ZANSpecialType::Unknown},
        {"2s 5s 7s 9s Js", "3h 6h 8h 10h Qh", "4d 9d Kc", ZANSpecialType::Unknown},
        {"2s 5s 7s 9s Js", "3h 6h 8h 10h Qc", "4d 9d Kd", ZANSpecialType::Unknown},
        {"3s 4h 5d 6c 7s", "8h 9d 10c Js Kh", "Ah 2d 3c", ZANSpecialType::Unknown},
        {"", "", "", ZANSpecialType::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpecialArrangement(Rows(c.back, c.middle, c.front), logic), c.type)
            << c.back << " | " << c.middle << " | " << c.front;
    }
}

}  // namespace
}  // namespace NUX::TARVIO
