#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "game/logic/RowKey.h"
#include "game/logic/Score.h"
#include "game/logic/Stage.h"
#include "game/logic/ZANRules.h"
#include "tests/support/Cards.h"

namespace NUX::TARVIO {
namespace {

using testcards::Describe;
using testcards::Mask;

// Every five-card and every three-card row with its key.
std::vector<std::pair<std::uint64_t, std::uint64_t>> AllRowsByKey() {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> rows;
    rows.reserve(2598960 + 22100);
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c) {
                const std::uint64_t three = 1ull << a | 1ull << b | 1ull << c;
                rows.emplace_back(RowKey(three), three);
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        const std::uint64_t five = three | 1ull << d | 1ull << e;
                        rows.emplace_back(RowKey(five), five);
                    }
            }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Sorted by key, every row against the next one: the key's order and ties
// must be ZANRules' own. The game's order is a total preorder, so agreeing on
// every neighbour pair means agreeing on every pair. Each key also carries
// the row's type and its CalcalationScore.
TEST(RowKeyTest, EveryRowOrdersAsTheRulesOrderItsNeighbour) {
    const auto rows = AllRowsByKey();
    ASSERT_EQ(rows.size(), 2598960u + 22100u);
    ZANRules& rules = ZANRules::Instance();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto [key, mask] = rows[i];
        const ZANCardType type = RowType(mask);
        ASSERT_EQ(KeyType(key), type) << Describe(mask);
        ASSERT_EQ(KeyScore(key), Score::OfType(mask, type)) << Describe(mask);
        if (i == 0) {
            continue;
        }
        const auto [lowKey, low] = rows[i - 1];
        const Collection lo(low), hi(mask);
        ASSERT_TRUE(rules.IsLhsBiggerThanRhs(hi, lo)) << Describe(mask) << " / " << Describe(low);
        ASSERT_FALSE(rules.IsLhsSmallerThanRhs(hi, lo)) << Describe(mask) << " / " << Describe(low);
        // Equal keys are a tie both ways; a greater key is strictly above.
        ASSERT_EQ(rules.IsLhsBiggerThanRhs(lo, hi), lowKey == key)
            << Describe(low) << " / " << Describe(mask);
        ASSERT_EQ(rules.IsLhsSmallerThanRhs(lo, hi), lowKey < key)
            << Describe(low) << " / " << Describe(mask);
    }
}

std::uint64_t RandomRow(std::mt19937_64& rng, int size) {
    std::uint64_t m = 0;
    while (NUX::CORE::PopCount(m) < size) {
        m |= 1ull << (rng() % 52);
    }
    return m;
}

// Random pairs of every pairing of sizes, compared directly.
TEST(RowKeyTest, SampledPairsOfEverySizeCompareAsTheRules) {
    std::mt19937_64 rng(20261222);
    ZANRules& rules = ZANRules::Instance();
    const std::pair<int, int> pairings[] = {{3, 3}, {3, 5}, {5, 3}, {5, 5}};
    for (const auto& [sa, sb] : pairings) {
        for (int n = 0; n < 50000; ++n) {
            const std::uint64_t a = RandomRow(rng, sa), b = RandomRow(rng, sb);
            const std::uint64_t ka = RowKey(a), kb = RowKey(b);
            ASSERT_EQ(KeyBeats(ka, kb), rules.IsBigger(a, b))
                << Describe(a) << " / " << Describe(b);
            ASSERT_EQ(KeyBelow(ka, kb), rules.IsSmaller(a, b))
                << Describe(a) << " / " << Describe(b);
        }
    }
}

TEST(RowKeyTest, HandPickedOrders) {
    struct Case {
        const char* lower;
        const char* higher;
    };
    const Case cases[] = {
        {"Ks Kh 7d 4c 2s", "As Ah 3d"},         // a front pair of Aces over a middle pair of Kings
        {"As Kh 9d 5c 3s", "3s 3h 4d"},         // any pair over a five-card high card
        {"9s 9h 9d Kc 2c", "2s 3h 4d 5c 6c"},   // a straight over three of a kind
        {"Ah 2s 3s 4c 5c", "2s 3h 4s 5c 6c"},   // the wheel is the lowest straight
        {"9s 10s Js Qs Ks", "As 2s 3s 4s 5s"},  // a straight flush keeps its Ace on top
        {"As Ah Kd Qd Jd", "As Ah Kd Qd Js"},   // kickers count by plain card value
        {"2d 2s 3d 4d 5d", "2c 2h As Ks Qs"},   // which can outweigh a pair of Twos' suits
        {"Ah Kh Qh Jh 9h", "As Ks Qs Js 9s"},   // a flush headed by the Ace of Spades
        {"3s 3h 3d 2c 2d", "3s 3h 3d 4c 4d"},   // equal triples: the pair decides
    };
    for (const Case& c : cases) {
        const std::uint64_t lo = RowKey(Mask(c.lower)), hi = RowKey(Mask(c.higher));
        EXPECT_LE(lo, hi) << c.lower << " / " << c.higher;
        EXPECT_TRUE(KeyBeats(hi, lo)) << c.lower << " / " << c.higher;
    }
    // The same pair with kickers of equal plain sum (24 + 13 = 25 + 12): a
    // tie, each row beating the other.
    const std::uint64_t a = Mask("Ks Kh 7d 4c 2s"), b = Mask("Ks Kh 7c 4d 2s");
    EXPECT_EQ(RowKey(a), RowKey(b));
    EXPECT_TRUE(ZANRules::Instance().IsBigger(a, b));
    EXPECT_TRUE(ZANRules::Instance().IsBigger(b, a));
}

TEST(RowKeyTest, RowsOfOtherSizesHaveNoKeyAndNeverCompare) {
    for (const char* cards : {"", "3s", "3s 4h", "3s 4h 5d 6c", "3s 4h 5d 6c 7c 8c"}) {
        EXPECT_EQ(RowKey(Mask(cards)), 0u) << cards;
    }
    EXPECT_EQ(RowKey5(Mask("3s 4h 5d")), 0u);
    EXPECT_EQ(RowKey3(Mask("3s 4h 5d 6c 7c")), 0u);
    EXPECT_EQ(KeyType(0), ZANCardType::Unknown);
    const std::uint64_t k = RowKey(Mask("3s 4h 5d"));
    EXPECT_FALSE(KeyBeats(k, 0));
    EXPECT_FALSE(KeyBeats(0, k));
    EXPECT_FALSE(KeyBelow(k, 0));
    EXPECT_FALSE(KeyBelow(0, 0));
    EXPECT_TRUE(KeyBeats(k, k));
}

// KeysInOrder is the legal-order test of an arrangement.
TEST(RowKeyTest, KeysInOrderIsTheLegalOrder) {
    std::mt19937_64 rng(7);
    for (int n = 0; n < 20000; ++n) {
        std::uint64_t deck = NUX::CORE::kFullDeckMask;
        std::uint64_t rows[3] = {};
        for (int r = 0; r < 3; ++r) {
            const int size = r == 2 ? 3 : 5;
            while (NUX::CORE::PopCount(rows[r]) < size) {
                const std::uint64_t card = 1ull << (rng() % 52);
                if (deck & card) {
                    rows[r] |= card;
                    deck &= ~card;
                }
            }
        }
        const Stage stage(rows[0], rows[1], rows[2]);
        ASSERT_EQ(KeysInOrder(RowKey(rows[0]), RowKey(rows[1]), RowKey(rows[2])),
                  stage._IsCorrectForm())
            << Describe(rows[0]) << " | " << Describe(rows[1]) << " | " << Describe(rows[2]);
    }
}

}  // namespace
}  // namespace NUX::TARVIO
