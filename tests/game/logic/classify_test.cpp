/*
 * Checks how rows are classified, scored and named. Hand-picked rows go through ZANLogic as card
 * text, covering edge cases and wrong sizes. The mask functions RowType5, RowType3 and
 * Score::OfType are then run over every five-card and three-card combination, the five-card types
 * and the scores being compared with the reference namespace. All of this rests on the rank and
 * suit values that ZANController installs, so the first test checks those.
 */
#include <gtest/gtest.h>

#include "core/Card.h"
#include "core/Controller.h"
#include "game/logic/Classify.h"
#include "game/logic/Score.h"
#include "game/logic/ZANController.h"
#include "game/logic/ZANLogic.h"
#include "tests/game/logic/Reference.h"
#include "tests/support/Cards.h"

namespace NUX::TARVIO {
namespace {

using testcards::Mask;

ZANCardType Type(const std::string& cards) {
    return ZANLogic::Instance().CheckType(Collection(Mask(cards)));
}

// The values must already be in place when the test starts. An unchanged ValuesVersion shows that
// calling Initialize again did not install them a second time.
TEST(HandEvaluationUpTest, TheGameValuesAreInstalledOnce) {
    EXPECT_TRUE(ZANController::Instance().IsInitialized());
    const auto version = NUX::CORE::Controller::Instance().ValuesVersion();
    ZANController::Instance().Initialize();  // a second bring-up changes nothing
    EXPECT_EQ(NUX::CORE::Controller::Instance().ValuesVersion(), version);
    // Index 44 is 11 * 4 + 0 and index 50 is 12 * 4 + 2, the same numbering that the reference
    // tables use.
    EXPECT_EQ(NUX::CORE::Card(44).RankValue(), 13);  // Ace of Spades
    EXPECT_EQ(NUX::CORE::Card(44).SuitValue(), 3);
    EXPECT_EQ(NUX::CORE::Card(50).RankValue(), 1);  // Two of Diamonds
    EXPECT_EQ(NUX::CORE::Card(50).SuitValue(), 0);
}

TEST(CheckTypeTest, Rows) {
    struct Case {
        const char* cards;
        ZANCardType type;
    };
    // An Ace can open a run (Ace to Five) or close one (Ten to Ace) but not stand inside it, so Q
    // K A 2 3 of one suit is a plain Flush. Above and below the quad refer to the index: 2h is 51,
    // after the Threes at 0 to 3, while 3h is 3, before the Aces at 44 to 47.
    const Case cases[] = {
        {"As 2h 3s 4c 5c", ZANCardType::Straight},
        {"Ah 2h 3h 4h 5h", ZANCardType::StraightFlush},
        {"2s 3h 4s 5c 6c", ZANCardType::Straight},
        {"10s Js Qs Ks As", ZANCardType::RoyalStraightFlush},
        {"10s Jh Qs Ks As", ZANCardType::Straight},
        {"9d 10d Jd Qd Kd", ZANCardType::StraightFlush},
        {"Js Qh Ks Ac 2c", ZANCardType::HighCard},  // no run over the top
        {"Ks Ah 2s 3c 4c", ZANCardType::HighCard},
        {"Qs Ks As 2s 3s", ZANCardType::Flush},
        {"Jd Qd Kd Ad 2d", ZANCardType::Flush},
        {"3s 3h 3d 3c 2h", ZANCardType::FourOfAKind},  // single above the quad
        {"As Ah Ad Ac 3h", ZANCardType::FourOfAKind},  // single below the quad
        {"8s 8h 8d 3c 3d", ZANCardType::FullHouse},
        {"3s 3h 8d 8c 8h", ZANCardType::FullHouse},
        {"Ks Kh Js Jh 2c", ZANCardType::TwoPair},
        {"5s 5h 5d Kc 2c", ZANCardType::ThreeOfAKind},
        {"Ks Kh 7d 4c 2s", ZANCardType::Pair},
        {"As Kh 9d 5c 3s", ZANCardType::HighCard},
        // Three-card rows are never straights or flushes.
        {"3s 4h 5d", ZANCardType::HighCard},
        {"3h 4h 5h", ZANCardType::HighCard},
        {"Qs Qh 3d", ZANCardType::Pair},
        {"9s 9h 9c", ZANCardType::ThreeOfAKind},
        // Wrong sizes.
        {"", ZANCardType::Unknown},
        {"3s 4h", ZANCardType::Unknown},
        {"3s 4h 5d 6c", ZANCardType::Unknown},
        {"3s 4h 5d 6c 7c 8c", ZANCardType::Unknown},
        {"3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 2s", ZANCardType::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Type(c.cards), c.type) << c.cards;
    }
}

// Each classifier must refuse a row meant for the other rather than judge part of it.
TEST(CheckTypeTest, SizeSpecificClassifiersRejectOtherSizes) {
    const ZANLogic& logic = ZANLogic::Instance();
    EXPECT_EQ(logic.CheckType3(Collection(Mask("3s 4h 5d 6c 7c"))), ZANCardType::Unknown);
    EXPECT_EQ(logic.CheckType5(Collection(Mask("3s 4h 5d"))), ZANCardType::Unknown);
}

// _IsStraight3 does find runs of three, although CheckType calls the same 3s 4h 5d a HighCard. The
// Ace again works at both ends, Q K A and A 2 3, but K A 2 is no run, and any size other than
// three gives false.
TEST(CheckTypeTest, ThreeCardRuns) {
    struct Case {
        const char* cards;
        bool run;
    };
    const Case cases[] = {
        {"3s 4h 5d", true},  {"Qs Kh Ad", true},     {"Ac 2d 3h", true},  {"2c 3d 4h", true},
        {"Ks Ah 2d", false}, {"3s 3h 4d", false},    {"9s 9h 9d", false}, {"3s 5h 7d", false},
        {"3s 4h", false},    {"3s 4h 5d 6c", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZANLogic::Instance()._IsStraight3(Collection(Mask(c.cards))), c.run) << c.cards;
    }
}

// Every five-card hand against the literal transcription of the rules: type
// and score of that type.
TEST(CheckTypeTest, AllFiveCardHandsMatchTheReference) {
    // Counts the hands compared, so that a loop that skipped some would not pass unnoticed.
    int checked = 0;
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        const std::uint64_t m =
                            1ull << a | 1ull << b | 1ull << c | 1ull << d | 1ull << e;
                        const ZANCardType t = RowType5(m);
                        const ZANCardType want = reference::Type5(m);
                        if (t != want) {
                            // Stops at the first mismatch; going on could report up to millions of
                            // hands.
                            ADD_FAILURE() << testcards::Describe(m);
                            return;
                        }
                        // Scores are checked on a sample: the reference is slow.
                        if (((a * 7 + b * 5 + c * 3 + d + e) & 63) == 0) {
                            // The weighted index sum picks roughly one hand in 64, the same ones
                            // on every run. Indices 0, 1, 2, 3 and 50 give 0 + 5 + 6 + 3 + 50 = 64
                            // and are checked: four Threes and 2d score 2^11 + 2^10 + 2^9 + 2^8 +
                            // 4 = 3844.
                            ASSERT_EQ(Score::OfType(m, t), reference::Score(m, t))
                                << testcards::Describe(m);
                        }
                        ++checked;
                    }
    // C(52,5), since the rising indices visit each hand exactly once.
    EXPECT_EQ(checked, 2598960);
}

TEST(CheckTypeTest, AllThreeCardRowsMatchRankCounts) {
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c) {
                const std::uint64_t m = 1ull << a | 1ull << b | 1ull << c;
                // Counts distinct ranks: one for a, one more if b differs from it, one more if c
                // differs from both. Indices 0, 1 and 4 give 1 + 0 + 1 = 2, a Pair. The type is
                // worked out here because reference::Type5 answers Unknown for three cards.
                const int ranks = 1 + (a / 4 != b / 4) + (c / 4 != b / 4 && c / 4 != a / 4);
                const ZANCardType want = ranks == 1   ? ZANCardType::ThreeOfAKind
                                         : ranks == 2 ? ZANCardType::Pair
                                                      : ZANCardType::HighCard;
                ASSERT_EQ(RowType3(m), want) << testcards::Describe(m);
                // Here the score is compared for all C(52,3) = 22100 rows, not for a sample.
                ASSERT_EQ(Score::OfType(m, want), reference::Score(m, want));
            }
}

TEST(CardTypeNameTest, NamesAreTheValueNames) {
    EXPECT_STREQ(CardTypeName(ZANCardType::ThreeOfAKind), "ThreeOfAKind");
    EXPECT_STREQ(CardTypeName(ZANCardType::RoyalStraightFlush), "RoyalStraightFlush");
    // A bare number cast to the enum must still give a printable name, here the same text as for
    // Unknown.
    EXPECT_STREQ(CardTypeName(static_cast<ZANCardType>(3)), "Unknown");
    EXPECT_STREQ(FullCardTypeName(ZANFullCardType::FourThirce), "FourThirce");
    EXPECT_STREQ(FullCardTypeName(ZANFullCardType::Unknown), "Unknown");
}

}  // namespace
}  // namespace NUX::TARVIO
