/*
 * Checks how the robot arranges thirteen cards into back, middle and front rows, along with the
 * smaller ZANGameLogic services around it. The robot's choice is compared with a plain scan
 * written here, first over its own candidate list and then, for a hand where no candidate is in
 * legal order, over every possible split. Random hands come from fixed seeds, so a failure can be
 * repeated. Later tests cover three-card checks, special hand names, the registered instance and
 * the quick choice list.
 */
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <vector>

#include "base/Hooks.h"
#include "game/logic/ZANGameLogic.h"
#include "game/logic/ZANLogic.h"
#include "tests/game/logic/StageText.h"
#include "tests/support/Cards.h"

namespace NUX::TARVIO {
namespace {

using testcards::Mask;

// The robot's rule as written: scan the screened list, strict comparisons.
Stage LiteralBest(const std::vector<Stage>& list) {
    // Starts from a default Stage, which is also the result for an empty list. The type weight is
    // compared first and the score only on equal weights. Since both comparisons are strict, a
    // full tie keeps the earlier entry, so the order of the list matters.
    Stage best;
    for (const Stage& c : list) {
        if (c._GetScoreTypeCard() > best._GetScoreTypeCard()) {
            best._SetStage(c);
        } else if (c._GetScoreTypeCard() == best._GetScoreTypeCard() &&
                   best._GetScore() < c._GetScore()) {
            best._SetStage(c);
        }
    }
    return best;
}

class RobotTest : public ::testing::Test {
  protected:
    ZANGameLogic logic;
};

TEST_F(RobotTest, MatchesTheLiteralRuleOnDealtHands) {
    // The pairs generator's draw is fixed so both calls see the same list.
    NUX::CORE::Hooks::RandomRange always1 = [](int, int) { return 1; };
    NUX::CORE::Installed<NUX::CORE::Hooks::RandomRange> scripted(always1);
    std::mt19937_64 rng(7);
    for (int n = 0; n < 3000; ++n) {
        std::uint64_t hand = 0;
        // A repeated draw sets a bit that is already set, so the loop counts bits instead of draws
        // and ends with exactly 13 different cards.
        while (NUX::CORE::PopCount(hand) < 13) {
            hand |= 1ull << (rng() % 52);
        }
        const Collection col(hand);
        const Stage got = logic._AIGetStageMax(col);
        const Stage want = LiteralBest(logic._AllKindStage(col));
        ASSERT_EQ(StageText(got), StageText(want)) << testcards::Describe(hand);
    }
}

TEST_F(RobotTest, StraightFlushBackRowWins) {
    const Stage s =
        logic._AIGetStageMax(Collection(Mask("3s 4s 5s 6s 7s Ah Ad Ac Kh Kd Qc Qh 2d")));
    EXPECT_EQ(ZANLogic::Instance().CheckType5(s.back), ZANCardType::StraightFlush);
    EXPECT_TRUE(s._IsCorrectForm());
    EXPECT_EQ(s.Mask(), Mask("3s 4s 5s 6s 7s Ah Ad Ac Kh Kd Qc Qh 2d"));
}

// Three sixes and ten single cards: every candidate of the search is out of
// order (about one dealt hand in 45,000 is like this).
const char* const kNoCandidateInOrder = "3d 4s 6s 6d 6h 7h 8c 9s Jh Qd Kd Ac 2c";

// The difficult hand goes in first because random dealing would seldom reach it in 500 hands; the
// other 499 are random.
TEST_F(RobotTest, ResultIsAlwaysALegalCompleteArrangementOfTheHand) {
    std::mt19937_64 rng(11);
    std::vector<std::uint64_t> hands = {Mask(kNoCandidateInOrder)};
    while (hands.size() < 500) {
        std::uint64_t hand = 0;
        while (NUX::CORE::PopCount(hand) < 13) {
            hand |= 1ull << (rng() % 52);
        }
        hands.push_back(hand);
    }
    for (const std::uint64_t hand : hands) {
        const Stage s = logic._AIGetStageMax(Collection(hand));
        // Together with the three sizes this shows that no card is lost or used twice: rows of 5,
        // 5 and 3 can cover 13 different cards only if they do not overlap.
        EXPECT_EQ(s.Mask(), hand);
        EXPECT_EQ(s.back.Size(), 5);
        EXPECT_EQ(s.middle.Size(), 5);
        EXPECT_EQ(s.front.Size(), 3);
        EXPECT_TRUE(s._IsCorrectForm()) << StageText(s);
    }
}

// Every split of the hand written out by hand: back five, middle five, the rest in front.
std::vector<Stage> EverySplitByHand(std::uint64_t hand) {
    std::vector<std::uint64_t> cards;
    for (int i = 0; i < 52; ++i) {
        if (hand >> i & 1) {
            cards.push_back(1ull << i);
        }
    }
    std::vector<std::uint64_t> fives;
    // Each value of pick is one subset of the cards, bit i standing for cards[i]. Thirteen cards
    // give 8192 subsets, of which 1287 have five cards. The shift needs fewer than 32 cards.
    for (std::uint32_t pick = 0; pick < (1u << cards.size()); ++pick) {
        if (std::popcount(pick) == 5) {
            std::uint64_t m = 0;
            for (std::size_t i = 0; i < cards.size(); ++i) {
                m |= (pick >> i & 1) ? cards[i] : 0;
            }
            fives.push_back(m);
        }
    }
    std::vector<Stage> splits;
    for (const std::uint64_t back : fives) {
        for (const std::uint64_t middle : fives) {
            if ((back & middle) == 0) {
                Stage s(back, middle, hand & ~back & ~middle);
                // A split in the wrong order goes through _RemoveStage but is still added, so the
                // list length depends only on the number of cards and not on how many splits are
                // legal.
                if (!s._IsCorrectForm()) {
                    s._RemoveStage();
                }
                splits.push_back(s);
            }
        }
    }
    return splits;
}

TEST_F(RobotTest, WithNoCandidateInOrderTheRobotTakesTheHeaviestLegalSplit) {
    const std::uint64_t hand = Mask(kNoCandidateInOrder);
    std::vector<Stage> candidates = logic._AllKindStage(Collection(hand));
    ASSERT_FALSE(candidates.empty());
    EXPECT_TRUE(QuickChoiceList(candidates).empty());  // the quick choices keep their own rule
    const std::vector<Stage> splits = EverySplitByHand(hand);
    // 1287 choices for the back times 56 for the middle from the remaining eight cards; the front
    // takes what is left.
    ASSERT_EQ(splits.size(), 72072u);
    const Stage got = logic._AIGetStageMax(Collection(hand));
    EXPECT_EQ(StageText(got), StageText(LiteralBest(splits)));
    EXPECT_TRUE(got._IsCorrectForm());
    // Fewer cards than a hand still give the empty record.
    EXPECT_TRUE(logic._AIGetStageMax(Collection(Mask("3d 4s 6s 6d 6h"))).back.Size() == 0);
}

// Only the weights are compared here, not legality: the last arrangement has a full house in the
// middle and just a straight in the back, yet it is still weighed.
TEST_F(RobotTest, WeightsDecideAcrossRows) {
    // Same back row; a front three of a kind outweighs a middle wheel with a
    // front pair of Kings, and a middle full house outweighs both.
    auto weigh = [](const char* middle, const char* front) {
        return Stage(Mask("9s 10h Jd Qc Ks"), Mask(middle), Mask(front))._GetScoreTypeCard();
    };
    const float tripsFront = weigh("3s 4h 5d 6c 7c", "8s 8h 8d");
    const float wheelMiddle = weigh("As 2h 3d 4c 5c", "Kh Kd 6s");
    const float fullHouseMiddle = weigh("4s 4h 4d 2s 2c", "As Kd 6s");
    EXPECT_GT(tripsFront, wheelMiddle);
    EXPECT_GT(fullHouseMiddle, tripsFront);
}

// A-2-3 and J-Q-K count as three-card straights here but Q-K-A does not. The straight check
// answers Unknown for two cards and for five, while the flush check accepts a five-card row of one
// suit.
TEST(CheckThreeTest, StraightAndFlush) {
    ZANGameLogic logic;
    struct Case {
        const char* cards;
        ZANCardType straight;
        ZANCardType flush;
    };
    const Case cases[] = {
        {"As 2h 3d", ZANCardType::Straight, ZANCardType::Unknown},
        {"Jh Qh Kh", ZANCardType::Straight, ZANCardType::Flush},
        {"Qs Kh Ad", ZANCardType::Unknown, ZANCardType::Unknown},
        {"5s 5h 6d", ZANCardType::Unknown, ZANCardType::Unknown},
        {"3h 9h Kh", ZANCardType::Unknown, ZANCardType::Flush},
        {"3h 9h Ks", ZANCardType::Unknown, ZANCardType::Unknown},
        {"2s 3h 4d", ZANCardType::Straight, ZANCardType::Unknown},
        {"3h 5h 7h 9h Jh", ZANCardType::Unknown, ZANCardType::Flush},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(logic.CheckStraight3(Collection(Mask(c.cards))), c.straight) << c.cards;
        EXPECT_EQ(logic.CheckFlush3(Collection(Mask(c.cards))), c.flush) << c.cards;
    }
    EXPECT_EQ(logic.CheckStraight3(Collection(Mask("3s 4h"))), ZANCardType::Unknown);
    EXPECT_EQ(logic.CheckFlush3(Collection()), ZANCardType::Unknown);
}

// The name service answers a hand of the wrong size with a message text, so callers must not take
// every string other than Unknown for a special hand. The rank table counts the Ace as 1, unlike
// the card indexes, where it lies above the King.
TEST(SpecialServicesTest, NamesAndChecks) {
    ZANGameLogic logic;
    const Collection dragon(Mask("2h 3s 4s 5d 6s 7c 8s 9s 10s Js Qs Ks As"));
    EXPECT_EQ(logic._GetNameCollectionSpecial(dragon), "Dragon");
    EXPECT_EQ(logic._CheckFullCard(dragon), ZANFullCardType::Dragon);
    EXPECT_EQ(
        logic._GetNameCollectionSpecial(Collection(Mask("3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As"))),
        "Size is not 13");
    EXPECT_EQ(
        logic._GetNameCollectionSpecial(Collection(Mask("3s 4h 5d 7c 8s 9h Jd Qc Ks Ah 2d 3c 4s"))),
        "Unknown");
    EXPECT_TRUE(ZANGameLogic::_IsEmptyDictionary({}));
    EXPECT_EQ(ZANGameLogic::_DictCardTypeRare.at(ZANCardType::RoyalStraightFlush),
              ZANGameLogic::_DictCardTypeRare.at(ZANCardType::StraightFlush));
    EXPECT_EQ(logic._DictRankToInt.at(Rank::_Ace), 1);
    EXPECT_EQ(logic._DictRankToInt.at(Rank::_King), 13);
}

// A second object leaves the registration alone. When the scope ends, the objects are destroyed in
// reverse order and the pointer must become null, or it would dangle and keep the next object from
// registering.
TEST(SingletonTest, FirstLiveObjectStaysRegistered) {
    {
        ZANGameLogic first;
        first._MakeInstance();
        ZANGameLogic second;
        second._MakeInstance();
        EXPECT_EQ(ZANGameLogic::instance, &first);
    }
    EXPECT_EQ(ZANGameLogic::instance, nullptr);
    ZANGameLogic again;
    again._MakeInstance();
    EXPECT_EQ(ZANGameLogic::instance, &again);
}

// The empty record and the one with a single card are dropped. The repeated arrangement stays, so
// the list is filtered but not stripped of duplicates.
TEST(QuickChoiceTest, SkipsNullRecordsAndKeepsOrder) {
    const Stage a(Mask("3s 4h 5d 6c 7c"), Mask("8s 8h 9d 10c Jc"), Mask("Qs Kh Ad"));
    const Stage b(Mask("9s 9h 5d 6c 7c"), Mask("8s 8h 4d 10c Jc"), Mask("Qs Kh Ad"));
    const std::vector<Stage> candidates{a, Stage(), b, Stage(Mask("3s"), 0, 0), a};
    const auto choices = QuickChoiceList(candidates);
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].Mask(), a.Mask());
    EXPECT_EQ(choices[1].Mask(), b.Mask());
    EXPECT_EQ(choices[2].Mask(), a.Mask());
}

}  // namespace
}  // namespace NUX::TARVIO
