#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/logic/SeatsAndRows.h"
#include "game/logic/Showdown.h"

namespace NUX::TARVIO {
namespace {

// The rows split a hand's thirteen positions with no gap and no overlap, in
// row order, and every position names the row whose span holds it.
TEST(SeatsAndRows, RowsSplitTheHandInOrder) {
    EXPECT_EQ(RowSize(kRowBack), 5);
    EXPECT_EQ(RowSize(kRowMiddle), 5);
    EXPECT_EQ(RowSize(kRowFront), 3);
    int next = 0;
    for (int row = 0; row < kRows; ++row) {
        EXPECT_EQ(RowFirst(row), next) << row;
        for (int k = 0; k < RowSize(row); ++k) {
            EXPECT_EQ(RowOf(next + k), row) << next + k;
        }
        next += RowSize(row);
    }
    EXPECT_EQ(next, kHandCards);
}

// The table reads a row's step of the showdown by RevealStep: it must be the
// step the scoring reveals that row in.
TEST(SeatsAndRows, RevealStepIsTheStepTheShowdownRevealsTheRowIn) {
    const ShowdownResult r = ScoreShowdown(ShowdownInput{});
    for (int row = 0; row < kRows; ++row) {
        EXPECT_EQ(r.rows[RevealStep(row)].row, row) << row;
        EXPECT_EQ(RevealedRow(RevealStep(row)), row) << row;
    }
}

TEST(SeatsAndRows, SeatMinimumIsFiveStakesAndSaturates) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const struct {
        std::int64_t stake, minimum;
    } kCases[] = {{0, 0},
                  {1, 5},
                  {100, 500},
                  {200'000'000'000, 1'000'000'000'000},
                  {kMax / 5, kMax / 5 * 5},
                  {kMax / 5 + 1, kMax},
                  {kMax, kMax}};
    for (const auto& c : kCases) {
        EXPECT_EQ(SeatMinimum(c.stake), c.minimum) << c.stake;
    }
}

}  // namespace
}  // namespace NUX::TARVIO
