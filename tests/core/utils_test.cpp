/*
 * Checks the bit helpers for card masks, the shuffle and the random range hook. Randomize depends
 * on a clock and on a call counter, so its tests hold the clock still and leave the counter as the
 * part that changes between calls.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/Hooks.h"
#include "core/Card.h"
#include "core/Utils.h"

namespace NUX::CORE {
namespace {

TEST(UtilsTest, NumberOfSetBits) {
    EXPECT_EQ(Utils::NumberOfSetBits(0), 0);
    EXPECT_EQ(Utils::NumberOfSetBits(kFullDeckMask), 52);
    EXPECT_EQ(Utils::NumberOfSetBits(~0ull), 64);
    EXPECT_EQ(Utils::NumberOfSetBits(0x8000000000000001ull), 2);
}

// Only a mask with exactly one bit has an index; 0 has none and 3 has two, so both give -1.
TEST(UtilsTest, MaskToIndex) {
    EXPECT_EQ(Utils::MaskToIndex(1), 0);
    EXPECT_EQ(Utils::MaskToIndex(1ull << 63), 63);
    EXPECT_EQ(Utils::MaskToIndex(0), -1);
    EXPECT_EQ(Utils::MaskToIndex(3), -1);
}

// 37 is 32 + 4 + 1. The first list is changed on purpose, to show that a later call does not hand
// out the same data.
TEST(UtilsTest, GetSetsIsAFreshAscendingList) {
    EXPECT_TRUE(Utils::GetSets(0).empty());
    EXPECT_EQ(Utils::GetSets(37), (std::vector<std::uint64_t>{1, 4, 32}));
    auto first = Utils::GetSets(37);
    first.push_back(99);
    first[0] = 7;
    EXPECT_EQ(Utils::GetSets(37), (std::vector<std::uint64_t>{1, 4, 32}));
    EXPECT_EQ(Utils::GetSets(1ull << 63), (std::vector<std::uint64_t>{1ull << 63}));
}

class RandomizeTest : public ::testing::Test {
  protected:
    // Must be declared before clock_, which is built from it, as members are initialised in order
    // of declaration.
    Hooks::MillisecondsClock fixed_ = [] { return std::int64_t{123456}; };
    Installed<Hooks::MillisecondsClock> clock_{fixed_};
};

TEST_F(RandomizeTest, KeepsEveryElementAndEmptiesTheArgument) {
    std::vector<Card> cards;
    for (int i = 0; i < 52; ++i) {
        cards.emplace_back(i);
    }
    const auto shuffled = Utils::Randomize(cards);
    EXPECT_TRUE(cards.empty());
    ASSERT_EQ(shuffled.size(), 52u);
    std::vector<int> indexes;
    for (const Card& c : shuffled) {
        indexes.push_back(c.Index());
    }
    std::vector<int> sorted = indexes;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 52; ++i) {
        EXPECT_EQ(sorted[i], i);
    }
    EXPECT_FALSE(std::is_sorted(indexes.begin(), indexes.end()));
}

TEST_F(RandomizeTest, SameMillisecondStillGivesDifferentOrders) {
    std::vector<int> a(20), b(20);
    for (int i = 0; i < 20; ++i) {
        a[i] = b[i] = i;
    }
    // Both inputs are equal and the time does not move, so the difference has to come from
    // elsewhere than the clock.
    EXPECT_NE(Utils::Randomize(a), Utils::Randomize(b));
}

// An empty list counts as a call too. One call and then 9999 more make 10000, which brings the
// counter back to where it started.
TEST_F(RandomizeTest, CallCounterWrapsAt10000) {
    std::vector<int> empty;
    const int start = Utils::CallCount();
    EXPECT_TRUE(Utils::Randomize(empty).empty());
    EXPECT_EQ(Utils::CallCount(), (start + 1) % 10000);
    for (int i = 1; i < 10000; ++i) {
        Utils::Randomize(empty);
    }
    EXPECT_EQ(Utils::CallCount(), start);
}

TEST(HooksTest, RangeUsesTheInstalledGenerator) {
    {
        Hooks::RandomRange second = [](int lo, int) { return lo + 1; };
        Installed<Hooks::RandomRange> installed(second);
        EXPECT_EQ(Hooks::Range(0, 2), 1);
    }
    for (int i = 0; i < 100; ++i) {
        const int v = Hooks::Range(3, 5);
        // The upper end is excluded, so 5 must not appear.
        EXPECT_TRUE(v == 3 || v == 4);
    }
    // An empty range gives its lower end. The generator installed above would have answered 5, so
    // this also shows that it was removed with its scope.
    EXPECT_EQ(Hooks::Range(4, 4), 4);
}

}  // namespace
}  // namespace NUX::CORE
