/*
 * Checks the text forms of points and chips, then uses them to replay a scored showdown. The
 * number tests fix signs, separators, rounding and what unreadable text gives. The replay keeps
 * one string per seat, applies specials, penalties, rows and sweeps in that order, and compares
 * the strings with the result's own figures after each stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/logic/Showdown.h"
#include "game/table/ShowdownTexts.h"
#include "tests/support/Cards.h"

namespace NUX::TARVIO {
namespace {

using namespace ShowdownTexts;
using testcards::Mask;

TEST(ShowdownTextsTest, Numbers) {
    EXPECT_EQ(PointText(0), "0");
    EXPECT_EQ(PointText(-18), "-18");
    EXPECT_EQ(PointText(36), "36");
    EXPECT_EQ(RowResultText(4), "+4");
    EXPECT_EQ(RowResultText(0), "0");
    EXPECT_EQ(RowResultText(-3), "-3");
    // A chip result of zero carries a plus, a row result of zero does not. Chips group thousands
    // with a dot.
    EXPECT_EQ(ChipResultText(0), "+0");
    EXPECT_EQ(ChipResultText(1200), "+1.200");
    EXPECT_EQ(ChipResultText(-600), "-600");

    EXPECT_EQ(ReadPointText("-18"), -18);
    EXPECT_EQ(ReadPointText("7"), 7);
    EXPECT_EQ(ReadPointText(""), 0);
    EXPECT_EQ(ReadPointText("abc"), 0);
    // Too large for 32 bits, so it stops at the maximum and doesn't wrap.
    EXPECT_EQ(ReadPointText("99999999999"), std::numeric_limits<std::int32_t>::max());
}

// The sign follows the rounded value: -0.04 rounds to zero and shows "+0.0". Negatives use U+2212,
// not the hyphen PointText writes.
TEST(ShowdownTextsTest, ExpectedPointsHaveOneDecimalAndAlwaysASign) {
    const struct {
        double points;
        const char* text;
    } cases[] = {{2.4, "+2.4"},    {-0.8, "\u22120.8"},      {0, "+0.0"},
                 {-0.04, "+0.0"},  {0.06, "+0.1"},           {-18, "\u221218.0"},
                 {12.96, "+13.0"}, {-123.46, "\u2212123.5"}, {std::nan(""), "+0.0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ExpectedPointsText(c.points), c.text) << c.points;
    }
}

// The point displays hold their numbers as text: each change reads the text,
// adds and writes it back. Walked the way the showdown routines walk a
// result, they show its figures at every step.
TEST(ShowdownTextsTest, DisplaysWalkedLikeTheRoutinesAgreeWithTheResult) {
    ShowdownInput in;
    in.stages = {
        Stage(Mask("As Ah Ad Ks Kh"), Mask("Qs Qh Qd 2c 2s"), Mask("10s 10h 10d")),
        Stage(Mask("9s 8h 7d 6c 5s"), Mask("9h 9d 8s 8d Js"), Mask("7s 7h 3c")),
        Stage(Mask("6s 6h 5h 5d Jh"), Mask("4s 4h Kd Qc 3d"), Mask("Ac Jd 2h")),
        Stage(Mask("Kc Jc 9c 8c 5c"), Mask("10c 7c 4c 4d 2d"), Mask("3s 3h 6d")),
    };
    in.fullTypes[2] = ZANFullCardType::AllSmall;  // as if robot 2 held one
    in.stake = 100;
    for (const bool busted : {false, true}) {
        in.playerBusted = busted;
        const ShowdownResult r = ScoreShowdown(in);
        std::array<std::string, kSeats> display = {"0", "0", "0", "0"};
        auto add = [&](int seat, std::int32_t points) {
            // The text is the only store, so ReadPointText must read whatever PointText writes:
            // "-18" plus 4 becomes "-14".
            display[seat] = PointText(ReadPointText(display[seat]) + points);
        };
        auto reads = [&](const SeatPoints& want) {
            for (int s = 0; s < kSeats; ++s) {
                EXPECT_EQ(display[s], PointText(want[s])) << "seat " << s;
            }
        };
        // Only player1's display moves here, whereas a sweep below moves both winner and loser.
        for (const SpecialSettlement& pair : r.special) {
            add(pair.player1, pair.points);
        }
        reads(r.afterSpecial);
        for (int s = 0; s < kSeats; ++s) {
            add(s, r.penalty[s]);
        }
        reads(r.shown);
        for (const ShowdownRowStep& step : r.rows) {
            for (int s = 0; s < kSeats; ++s) {
                add(s, step.added[s]);
            }
            // step.points is the running total after this row, step.added just its change.
            reads(step.points);
        }
        for (int k = 0; k < r.sweepCount; ++k) {
            add(r.sweeps[k].winner, r.sweeps[k].points);
            add(r.sweeps[k].loser, -r.sweeps[k].points);
        }
        reads(r.total);
        // Three tens in front meet pairs of sevens and threes; busted, the row counts nothing.
        EXPECT_EQ(RowResultText(r.rowResult[kRowFront]), busted ? "0" : "+6");
    }
}

}  // namespace
}  // namespace NUX::TARVIO
