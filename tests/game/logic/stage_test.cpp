/*
 * Checks the record that holds one seat's back, middle and front rows: how it deals, copies and
 * clears cards, judges the order of the rows, weighs and names them, and counts aces. Rows are
 * built from card strings, and dealt stages are compared as text with bars between the rows. The
 * row weight methods take the hand type as an argument, so a caller first classifies that same
 * row.
 */
#include <gtest/gtest.h>

#include "game/logic/Stage.h"
#include "game/logic/ZANLogic.h"
#include "tests/game/logic/StageText.h"
#include "tests/support/Cards.h"

namespace NUX::TARVIO {
namespace {

using testcards::Mask;

Stage Rows(const std::string& back, const std::string& middle, const std::string& front) {
    return Stage(Mask(back), Mask(middle), Mask(front));
}

TEST(StageTest, EmptyRecord) {
    const Stage s;
    EXPECT_TRUE(s._IsNull());
    EXPECT_TRUE(s._IsCorrectForm());
    EXPECT_EQ(s._GetScoreTypeCard(), 0.0f);
    EXPECT_EQ(s._GetScore(), 0u);
    EXPECT_EQ(s._GetNameBack(), "Unknown");
}

TEST(StageTest, DealsByAscendingIndex) {
    // Input order does not matter: cards are dealt by index, in which twos come after aces, so 2h
    // lands last.
    const Stage s(Collection(Mask("2h As Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s")));
    EXPECT_EQ(StageText(s), "3s 4s 5s 6s 7s | 8s 9s 10s Js Qs | Ks As 2h");
    // Seven cards fill the back and leave two for the middle. _IsNull holds for such a partly
    // filled stage, not just for an empty one.
    const Stage shortHand(Collection(Mask("3s 4s 5s 6s 7s 8s 9s")));
    EXPECT_EQ(StageText(shortHand), "3s 4s 5s 6s 7s | 8s 9s | ");
    EXPECT_TRUE(shortHand._IsNull());
    // Of fourteen cards the one with the highest index, 6h, is left out.
    const Stage tooMany(Collection(Mask("3s 3h 3d 3c 4s 4h 4d 4c 5s 5h 5d 5c 6s 6h")));
    EXPECT_EQ(StageText(tooMany), "3s 3c 3d 3h 4s | 4c 4d 4h 5s 5c | 5d 5h 6s");
}

TEST(StageTest, CopiesAreIndependent) {
    const Stage a = Rows("3s 4s 5s 6s 7s", "8s 9s 10s Js Qs", "Ks As 2h");
    Stage b(a);
    b.back.Remove(Mask("3s"));
    Stage c;
    c._SetStage(a);
    c.front.Add(Mask("2c"));
    EXPECT_EQ(StageText(a), "3s 4s 5s 6s 7s | 8s 9s 10s Js Qs | Ks As 2h");
    c._RemoveStage();
    EXPECT_TRUE(c._IsNull());
    EXPECT_EQ(c.Mask(), 0u);
}

TEST(StageTest, LegalOrder) {
    struct Case {
        // The back must be at least as strong as the middle, and the middle at least as strong as
        // the front. Some cases repeat a card in two rows, since only the strengths matter here.
        const char *back, *middle, *front;
        bool correct;
    };
    const Case cases[] = {
        {"5s 5h 3d 7c 9s", "9d 9h 2d 4c Js", "Kd Qh Ac", false},  // back pair below middle
        {"Ks Kh 4s 4h 7c", "Qs Qh 3s 3h 8c", "5s 5h 2c", true},   // two pairs, then a pair
        {"Ks Kh 4s 4h 7c", "Qs Qh 3s 3h 8c", "As Ah 2c", true},   // pair in front vs two pair
        {"2s 2h 2d 5c 7c", "3s 4h 5d 6c 7s", "Kd Qh Ac", false},  // back trips below a straight
        {"As Ah 3d 7c 9s", "Ks Kh 2d 4c Js", "As Ah Ad", false},  // front trips above both
        {"As Kh 9d 5c 3s", "As Kh 9d 5c 3s", "As Kh 9d", true},   // equal rows are allowed
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rows(c.back, c.middle, c.front)._IsCorrectForm(), c.correct)
            << c.back << " | " << c.middle << " | " << c.front;
    }
}

TEST(StageTest, RowWeights) {
    struct Case {
        const char *back, *middle, *front;
        float backWeight, middleWeight, frontWeight;
    };
    // In these figures full houses, fours of a kind and the 3-to-7 straight flushes weigh three
    // times as much in the middle as in the back: 694.44 x 3 = 2083.32. In front a pair of twos
    // gives 7.68, while threes, queens and kings all give 17.92.
    const Case cases[] = {
        {"10s Jh Qs Ks Ad", "10d Jc Qh Kh Ac", "3s 3h As", 757.56f, 757.56f, 17.92f},
        {"As 2h 3s 4c 5c", "2s 3h 4s 5h 6c", "2c 2d 9s", 505.04f, 252.52f, 7.68f},
        {"3s 5s 7s 9s Js", "3h 5h 7h 9h Jh", "5s 5h 5d", 505.05f, 505.05f, 1000.0f},
        {"8s 8h 8d 3c 3d", "9s 9h 9d 4c 4d", "As Kh Qd", 694.44f, 2083.32f, 0.0f},
        {"9s 9h 9c 9d Jd", "10s 10h 10c 10d Qd", "2s 2h 3c", 4166.66f, 12499.98f, 7.68f},
        {"3s 4s 5s 6s 7s", "3h 4h 5h 6h 7h", "Ks Kh 2c", 72463.76f, 217391.28f, 17.92f},
        {"10s Js Qs Ks As", "9h 10h Jh Qh Kh", "Qs Qh 3c", 217391.28f, 217391.28f, 17.92f},
        {"3s 4h 5d 6c", "3h 5h", "", 0.0f, 0.0f, 0.0f},  // rows of the wrong size
    };
    for (const Case& c : cases) {
        const Stage s = Rows(c.back, c.middle, c.front);
        const ZANCardType tb = ZANLogic::Instance().CheckType5(s.back),
                          tm = ZANLogic::Instance().CheckType5(s.middle);
        EXPECT_FLOAT_EQ(s._GetScoreStageBack(tb), c.backWeight) << c.back;
        EXPECT_FLOAT_EQ(s._GetScoreStageMiddle(tm), c.middleWeight) << c.middle;
        EXPECT_FLOAT_EQ(s._GetScoreStageFront(ZANLogic::Instance().CheckType3(s.front)),
                        c.frontWeight)
            << c.front;
        // Added in float, one row at a time, because the total is compared in float precision.
        float sum = c.backWeight;
        sum += c.middleWeight;
        sum += c.frontWeight;
        EXPECT_FLOAT_EQ(s._GetScoreTypeCard(), sum);
    }
}

TEST(StageTest, NamesAndAces) {
    // The four aces are split two and two between back and front, so a count that missed a row or
    // took the wrong one would show.
    const Stage s = Rows("As Ah 3d 7c 9s", "Ks Kh 2d 4c Js", "Ac Ad Qd");
    EXPECT_EQ(s._GetNameBack(), "Pair");
    EXPECT_EQ(s._GetNameMiddle(), "Pair");
    EXPECT_EQ(s._GetNameFront(), "Pair");
    EXPECT_EQ(s._CountAceBack(), 2);
    EXPECT_EQ(s._CountAceMiddle(), 0);
    EXPECT_EQ(s._CountAceFront(), 2);
    EXPECT_EQ(s._CountAce(), 4);
    const Stage royal = Rows("10s Js Qs Ks As", "3s 4h 5d 6c 7c", "8s 8h 9d");
    EXPECT_EQ(royal._GetNameBack(), "RoyalStraightFlush");
    EXPECT_EQ(royal._GetNameMiddle(), "Straight");
}

}  // namespace
}  // namespace NUX::TARVIO
