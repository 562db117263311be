// The skill record's stored text: what it reads back, what damaged text
// reads as, and the two figures the statistics boards show.
#include "game/state/SkillRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace NUX::TARVIO {
namespace {

using State = SkillRecord::StoredState;

// One stored text with the state and counts it must read as. The name becomes part of the test's
// name, so it has to be unique and made of letters, digits or underscores.
struct ReadCase {
    const char* name;
    std::string text;
    State state;
    std::int64_t matches, bestFound, pointsLeft;
};

class SkillRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SkillRead, ReadsWholeTextAndAnythingElseAsNoMatchesYet) {
    const ReadCase& c = GetParam();
    // Starts as Whole, so the Absent and Damaged rows pass only if FromJson really sets the state.
    State state = State::Whole;
    const SkillRecord r = SkillRecord::FromJson(c.text, &state);
    EXPECT_EQ(state, c.state);
    EXPECT_EQ(r.matches, c.matches);
    EXPECT_EQ(r.bestFound, c.bestFound);
    EXPECT_EQ(r.pointsLeft, c.pointsLeft);
}

// Damaged text gives no counts at all, even where some members are readable, since the figures are
// ratios and need all three to match. bestFound cannot exceed matches, so 3 out of 2 is refused.
// The Huge text is valid JSON with valid counts, and only its 2000 bytes of padding put it over
// the size limit.
INSTANTIATE_TEST_SUITE_P(
    Texts, SkillRead,
    ::testing::Values(
        ReadCase{"Absent", "", State::Absent, 0, 0, 0},
        ReadCase{"Whole", R"({"matches":8,"bestFound":3,"pointsLeft":17})", State::Whole, 8, 3, 17},
        ReadCase{"NotJson", "{matches", State::Damaged, 0, 0, 0},
        ReadCase{"AnArray", "[8,3,17]", State::Damaged, 0, 0, 0},
        ReadCase{"MissingCount", R"({"matches":8,"bestFound":3})", State::Damaged, 0, 0, 0},
        ReadCase{"TextCount", R"({"matches":"8","bestFound":3,"pointsLeft":1})", State::Damaged, 0,
                 0, 0},
        ReadCase{"Fraction", R"({"matches":8.5,"bestFound":3,"pointsLeft":1})", State::Damaged, 0,
                 0, 0},
        ReadCase{"Negative", R"({"matches":8,"bestFound":3,"pointsLeft":-1})", State::Damaged, 0, 0,
                 0},
        ReadCase{"MoreBestThanMatches", R"({"matches":2,"bestFound":3,"pointsLeft":0})",
                 State::Damaged, 0, 0, 0},
        ReadCase{"PastTheSignedRange",
                 R"({"matches":18446744073709551615,"bestFound":0,"pointsLeft":0})", State::Damaged,
                 0, 0, 0},
        ReadCase{"Huge",
                 "{\"matches\":1,\"bestFound\":0,\"pointsLeft\":0,\"pad\":\"" +
                     std::string(2000, 'x') + "\"}",
                 State::Damaged, 0, 0, 0}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(SkillRecord, AddsMatchesAndReadsBackWhatItWrote) {
    SkillRecord r;
    // Add takes the points reached and then the best possible points. Equal values count as the
    // best found, and otherwise the gap is added: 6 - (-18) = 24.
    r.Add(5, 5);    // the best found
    r.Add(-18, 6);  // 24 left
    r.Add(3, 2);    // better than the best cannot be: no points left, counted as found
    EXPECT_EQ(r.matches, 3);
    EXPECT_EQ(r.bestFound, 2);
    EXPECT_EQ(r.pointsLeft, 24);
    State state = State::Absent;
    const SkillRecord back = SkillRecord::FromJson(r.ToJson(), &state);
    EXPECT_EQ(state, State::Whole);
    EXPECT_EQ(back.matches, 3);
    EXPECT_EQ(back.bestFound, 2);
    EXPECT_EQ(back.pointsLeft, 24);
}

TEST(SkillRecord, CountsStopAtTheirLimit) {
    SkillRecord r;
    // Both counts start at their limit and the points one below it. The first Add would carry the
    // points past the limit, and the second would do the same to bestFound. Signed overflow is
    // undefined in C++, so the check has to come before the addition.
    r.matches = r.bestFound = std::numeric_limits<std::int64_t>::max();
    r.pointsLeft = std::numeric_limits<std::int64_t>::max() - 1;
    r.Add(0, 10);
    r.Add(1, 1);
    EXPECT_EQ(r.matches, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(r.bestFound, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(r.pointsLeft, std::numeric_limits<std::int64_t>::max());
}

struct TextCase {
    std::int64_t matches, bestFound, pointsLeft;
    const char* bestSplit;
    const char* pointsLeftText;
};

TEST(SkillRecord, ShowsAPercentAndOneDecimal) {
    // With no matches there is nothing to divide by, so a dash is shown. Halves round up: 3 of 8
    // is 37.5 and shows 38, 1 of 200 is 0.5 and shows 1. Points get one decimal: 7 / 3 shows 2.3,
    // and 17 / 8 = 2.125 shows 2.1.
    const TextCase cases[] = {
        {0, 0, 0, "Best split found: \u2013", "Points left per match: \u2013"},
        {3, 2, 7, "Best split found: 67 %", "Points left per match: 2.3"},
        {8, 3, 17, "Best split found: 38 %", "Points left per match: 2.1"},
        {1, 1, 0, "Best split found: 100 %", "Points left per match: 0.0"},
        {200, 1, 1000, "Best split found: 1 %", "Points left per match: 5.0"},
    };
    for (const TextCase& c : cases) {
        SkillRecord r;
        r.matches = c.matches;
        r.bestFound = c.bestFound;
        r.pointsLeft = c.pointsLeft;
        EXPECT_EQ(r.BestSplitText(), c.bestSplit) << c.matches;
        EXPECT_EQ(r.PointsLeftText(), c.pointsLeftText) << c.matches;
    }
}

}  // namespace
}  // namespace NUX::TARVIO
