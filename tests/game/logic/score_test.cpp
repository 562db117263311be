/*
 * Checks the numeric score of a row and the comparisons that decide which of two rows is higher.
 * Scores are verified against sums worked out by hand from card values, then by their order for
 * straights, flushes and pairs. The comparison tests go through the shared ZANRules object in two
 * ways: with Collections, which compare actual cards, and with plain numbers, which compare hand
 * types.
 */
#include <gtest/gtest.h>

#include "game/logic/ZANLogic.h"
#include "game/logic/ZANRules.h"
#include "game/logic/ZANUtils.h"
#include "tests/support/Cards.h"

namespace NUX::TARVIO {
namespace {

using testcards::Mask;

std::uint64_t ScoreOf(const std::string& cards, ZANCardType type) {
    return ZANUtils::CalcalationScore(Collection(Mask(cards)), type);
}

// The 64-bit literal is required: card values reach 55 for the Ace of Spades, and shifting a
// 32-bit integer that far is undefined.
constexpr std::uint64_t P(int v) {
    return 1ull << v;
}

// A card's value is four times its rank step plus its suit: the Two is step 1 and the Ace 13, with
// Diamonds 0, Clubs 1, Hearts 2 and Spades 3. So 7d is 6 * 4 + 0 = 24 and Ks is 12 * 4 + 3 = 51.
// Cards that form the type add two to the power of their value, while kickers add the plain value.
// In a wheel straight the Ace adds nothing.
TEST(CalcalationScoreTest, WorkedValues) {
    struct Case {
        const char* cards;
        ZANCardType type;
        std::uint64_t score;
    };
    const Case cases[] = {
        {"As Kh 9d 5c 3s", ZANCardType::HighCard, P(55) + P(50) + P(32) + P(17) + P(11)},
        {"Ks Kh 7d 4c 2s", ZANCardType::Pair, P(51) + P(50) + 24 + 13 + 7},
        {"Ah 2s 3s 4c 5c", ZANCardType::Straight, P(7) + P(11) + P(13) + P(17)},
        {"8s 8h 8d 3c 3d", ZANCardType::FullHouse, P(31) + P(30) + P(28) + 9 + 8},
        {"9s 9h 9c 9d Jd", ZANCardType::FourOfAKind, P(35) + P(34) + P(33) + P(32) + 40},
        {"2c 2h As Ks Qs", ZANCardType::Pair, 249},
        {"2d 2s 3d 4d 5d", ZANCardType::Pair, 180},
        {"As Kh 9d 5c 3s", ZANCardType::Unknown, 0},
        // Wrong shapes score nothing for the grouped formulas.
        {"9s 9h 9c 9d Jd", ZANCardType::FullHouse, 0},
        {"8s 8h 8d 3c 3d", ZANCardType::FourOfAKind, 0},
        {"8s 8h 8d 3c", ZANCardType::FullHouse, 0},
        // Royal straight keeps its Ace; flush types score as high cards.
        {"10s Jh Qs Ks Ad", ZANCardType::Straight, P(39) + P(42) + P(47) + P(51) + P(52)},
        {"10s Js Qs Ks As", ZANCardType::RoyalStraightFlush, P(39) + P(43) + P(47) + P(51) + P(55)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreOf(c.cards, c.type), c.score) << c.cards;
    }
}

// The wheel is lowest among straights because its Ace is left out, but a straight flush sums all
// five cards. There the Ace gives 2^55, more than the whole King-high straight flush, whose
// largest term is 2^51.
TEST(CalcalationScoreTest, StraightOrder) {
    const std::uint64_t wheel = ScoreOf("Ah 2s 3s 4c 5c", ZANCardType::Straight);
    const std::uint64_t six = ScoreOf("2s 3h 4s 5c 6c", ZANCardType::Straight);
    const std::uint64_t seven = ScoreOf("3d 4h 5s 6c 7c", ZANCardType::Straight);
    const std::uint64_t royal = ScoreOf("10s Jh Qs Ks Ad", ZANCardType::Straight);
    EXPECT_LT(wheel, six);
    EXPECT_LT(six, seven);
    EXPECT_LT(seven, royal);
    // Straight flushes keep the Ace of the wheel on top.
    EXPECT_GT(ScoreOf("As 2s 3s 4s 5s", ZANCardType::StraightFlush),
              ScoreOf("9s 10s Js Qs Ks", ZANCardType::StraightFlush));
}

// Powers of two make the highest card decide before any lower one. Ks at 2^51 exceeds the whole
// sum of the second row, whose top card is Kc at 2^49, so the better second pair and the Ace
// kicker do not help it.
TEST(CalcalationScoreTest, SuitDecidesEqualRanks) {
    EXPECT_GT(ScoreOf("As Js 9s 5s 3s", ZANCardType::Flush),
              ScoreOf("Ah Jh 9h 5h 3h", ZANCardType::Flush));
    EXPECT_GT(ScoreOf("Ks Kh Js Jh 3c", ZANCardType::TwoPair),
              ScoreOf("Kc Kd Qs Qh Ac", ZANCardType::TwoPair));
}

TEST(CalcalationScoreFullCardTest, HighCardOfAllThirteenUnlessUnknown) {
    const Collection hand(Mask("2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As"));
    EXPECT_EQ(ZANUtils::CalcalationScoreFullCard(hand, ZANFullCardType::Unknown), 0u);
    EXPECT_EQ(ZANUtils::CalcalationScoreFullCard(hand, ZANFullCardType::DragonKing),
              ZANUtils::CalcalationScore(hand, ZANCardType::HighCard));
}

// Both answers are expected side by side because one is not always the opposite of the other: when
// either row has an unsupported size, both are false.
struct OrderCase {
    const char* lhs;
    const char* rhs;
    bool bigger;   // IsLhsBiggerThanRhs
    bool smaller;  // IsLhsSmallerThanRhs
};

// Kickers can overturn the pair's suits only at the bottom of the scale. 2c 2h gives 32 + 64 = 96
// plus kickers 55 + 51 + 47, in all 249; 2d 2s gives 16 + 128 = 144 plus 8 + 12 + 16, in all 180.
TEST(ZANRulesTest, RowOrder) {
    const OrderCase cases[] = {
        {"Ks Kh 7d 4c 2s", "As Ah 3d", false, true},         // middle pair below front pair
        {"As Kh 9d 5c 3s", "3s 3h 4d", false, true},         // five high cards below a pair
        {"3s 4h 5d 6c 7c", "As Ah Ad Kc Qc", true, false},   // straight beats trips
        {"Ah 2s 3s 4c 5c", "2s 3h 4s 5c 6c", false, true},   // wheel is the lowest straight
        {"As 2s 3s 4s 5s", "9s 10s Js Qs Ks", true, false},  // wheel straight flush on top
        {"2c 2h As Ks Qs", "2d 2s 3d 4d 5d", true, false},   // kickers outweigh Twos
        {"Ks Kh Js Jh 2c", "Kc Kd Qs Qh 3c", true, false},   // top pair's best card first
        {"As Ah 3d", "As Ah 3d", true, false},               // a tie answers bigger
        {"3s 4h 5d 6c", "As Ah 3d", false, false},           // four cards: no answer
        {"", "As Ah 3d", false, false},
    };
    ZANRules& rules = ZANRules::Instance();
    for (const OrderCase& c : cases) {
        const Collection lhs(Mask(c.lhs)), rhs(Mask(c.rhs));
        EXPECT_EQ(rules.IsLhsBiggerThanRhs(lhs, rhs), c.bigger) << c.lhs << " vs " << c.rhs;
        EXPECT_EQ(rules.IsLhsSmallerThanRhs(lhs, rhs), c.smaller) << c.lhs << " vs " << c.rhs;
    }
}

TEST(ZANRulesTest, TypeRelationIsTotalAndStrict) {
    ZANRules& rules = ZANRules::Instance();
    for (ZANCardType a : kRowTypes) {
        for (ZANCardType b : kRowTypes) {
            // Converted to plain numbers, the arguments select the overload that compares types;
            // passing a card mask this way would have it read as a type.
            const auto x = static_cast<std::uint64_t>(a), y = static_cast<std::uint64_t>(b);
            EXPECT_EQ(rules.IsLhsBiggerThanRhs(x, y), x >= y);
            // Equal types answer true to both questions here, whereas two equal rows passed as
            // Collections are bigger but not smaller.
            EXPECT_EQ(rules.IsLhsSmallerThanRhs(x, y), x <= y);
        }
    }
    for (ZANFullCardType a : kSpecialHands) {
        for (ZANFullCardType b : kSpecialHands) {
            const auto x = static_cast<std::uint64_t>(a), y = static_cast<std::uint64_t>(b);
            EXPECT_EQ(rules.IsLhsBiggerThanRhs(x, y), x >= y);
        }
    }
    const auto unknown = static_cast<std::uint64_t>(ZANCardType::Unknown);
    // Unknown does not even equal itself, so greater-or-equal holds only for the listed types.
    EXPECT_FALSE(rules.IsLhsBiggerThanRhs(unknown, unknown));
    // A second Initialize rebuilds the same relation.
    rules.Initialize();
    EXPECT_TRUE(rules.IsLhsBiggerThanRhs(static_cast<std::uint64_t>(ZANCardType::Flush),
                                         static_cast<std::uint64_t>(ZANCardType::Straight)));
}

}  // namespace
}  // namespace NUX::TARVIO
