/*
 * Checks how thirteen cards are split into back, middle and front rows. Hands are written as text,
 * turned into masks and passed to a generator, which hands each Stage to a Collect sink; StageText
 * turns the result back into text for comparison. The generators are tested singly first, then
 * through _AllKindStage, which joins their output and empties candidates whose rows are out of
 * order. Both the content and the order of the output matter, and for four pairs a random draw
 * takes part, so those tests script it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>

#include "base/Hooks.h"
#include "game/logic/Candidates.h"
#include "game/logic/ZANGameLogic.h"
#include "game/logic/ZANLogic.h"
#include "tests/game/logic/StageText.h"
#include "tests/support/Cards.h"

namespace NUX::TARVIO {
namespace {

using testcards::Mask;

// Keeps a copy of every stage in the order it was emitted, which lets tests check the sequence as
// well as the content.
struct Collect final : Candidates::Sink {
    void operator()(const Stage& s) override { stages.push_back(s); }
    std::vector<Stage> stages;
};

std::vector<std::string> Texts(const std::vector<Stage>& stages) {
    std::vector<std::string> out;
    for (const Stage& s : stages) {
        out.push_back(StageText(s));
    }
    return out;
}

// The arrangements the straight ladder builds on one given back row.
std::vector<std::string> OnBack(const std::string& back, const std::string& eight) {
    // The ladder sees all thirteen cards and may build other backs too, such as one with Jh in
    // place of Jd, so only stages on the wanted back are kept. The two texts must not share a
    // card, or the union would hold fewer than thirteen.
    Collect sink;
    Candidates::Ladder(Mask(back) | Mask(eight), Candidates::Kind::Straight, sink);
    std::vector<Stage> mine;
    for (const Stage& s : sink.stages) {
        if (s.back.Mask() == Mask(back)) {
            mine.push_back(s);
        }
    }
    return Texts(mine);
}

// A Ten to Ace straight in mixed suits, so it is neither a flush nor a straight flush.
constexpr const char* kBack = "10h Jd Qh Kc Ac";

TEST(LadderTest, PairsStepLayouts) {
    struct Case {
        const char* eight;
        const char* expected;  // middle | front
    };
    // Rows print by index, where a Two comes after an Ace although it has the lowest value. In the
    // first case the four lowest cards are therefore 2c 3s 5h 7d, with 2c printed last.
    const Case cases[] = {
        // No pair: the best card and the four lowest in the middle.
        {"3s 5h 7d 9c Jh Kd As 2c", "3s 5h 7d As 2c | 9c Jh Kd"},
        // One pair: the three best other cards in front.
        {"3s 3h 5d 7c 9s Jh Kd 2c", "3s 3h 5d 7c 2c | 9s Jh Kd"},
        // Two pairs: the larger in the middle with the three lowest-index cards.
        {"3s 3h 9d 9c 5s Jh Kd 2c", "5s 9c 9d Jh Kd | 3s 3h 2c"},
        // Three pairs: the largest in front with the higher-index odd card.
        {"3s 3h 9d 9c Ks Kh 5s 2c", "3s 3h 5s 9c 9d | Ks Kh 2c"},
        // Four pairs: the largest in front, the next two listed in the middle.
        {"3s 3h 9d 9c Ks Kh 5s 5c", "3s 3h 5s 5c 9c | 9d Ks Kh"},
    };
    for (const Case& c : cases) {
        const auto got = OnBack(kBack, c.eight);
        // Stops the test before got[0] would read an empty vector.
        ASSERT_EQ(got.size(), 1u) << c.eight;
        EXPECT_EQ(got[0], testcards::Describe(Mask(kBack)) + " | " + c.expected) << c.eight;
    }
}

// The choice goes by index and not by value: 9c and Jh join the Threes, while 2c, lowest in value
// but last in index, stays in front.
TEST(LadderTest, TriplesStepTakesTheTwoLowestIndexCards) {
    const auto got = OnBack(kBack, "3s 3h 3d 9c Jh Kd As 2c");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], "10h Jd Qh Kc Ac | 3s 3d 3h 9c Jh | Kd As 2c");
}

TEST(LadderTest, FirstNonEmptyStepWinsAndListsAllItsHands) {
    // Straights in the eight cards: every middle straight, lowest straight
    // first, then the Sevens from the highest index down; no triples step.
    const auto got = OnBack(kBack, "3s 4h 5d 6c 7s 7h 7d 2c");
    // Comparing the whole vector fixes the number and the order. The run 2 to 6 comes first and
    // leaves all three Sevens in front; the run 3 to 7 then takes 7h, 7d and 7s in turn.
    EXPECT_EQ(got, (std::vector<std::string>{
                       "10h Jd Qh Kc Ac | 3s 4h 5d 6c 2c | 7s 7d 7h",
                       "10h Jd Qh Kc Ac | 3s 4h 5d 6c 7h | 7s 7d 2c",
                       "10h Jd Qh Kc Ac | 3s 4h 5d 6c 7d | 7s 7h 2c",
                       "10h Jd Qh Kc Ac | 3s 4h 5d 6c 7s | 7d 7h 2c",
                   }));
}

TEST(LadderTest, StraightLadderSkipsFlushes) {
    // The eight cards hold a flush but no straight and no triple: pairs step.
    const auto got = OnBack(kBack, "3s 5s 7s 9s Js 3h 9d 2c");
    ASSERT_EQ(got.size(), 1u);
    // A flush step would have put 3s 5s 7s 9s Js in the middle. Instead the Nines, the larger of
    // two pairs, go there with the lowest-index others 5s 7s Js.
    EXPECT_EQ(got[0], "10h Jd Qh Kc Ac | 5s 7s 9s 9d Js | 3s 3h 2c");
}

// With no Four, Six, Eight, Ten or Queen there is no straight. The ladder then emits nothing at
// all, unlike FromTriples and FromPairs, which emit an empty record.
TEST(LadderTest, NoBackRowNoCandidates) {
    Collect sink;
    Candidates::Ladder(Mask("3s 5h 7d 9c Jh Kd As 2c 3h 5d 7c 9s Jd"), Candidates::Kind::Straight,
                       sink);
    EXPECT_TRUE(sink.stages.empty());
}

// Each straight flush serves once as the back, the lower run first. The first stage has the higher
// run in the middle, so the ladder itself does not put rows in order of strength.
TEST(LadderTest, TwoStraightFlushes) {
    Collect sink;
    Candidates::Ladder(Mask("3s 4s 5s 6s 7s 9h 10h Jh Qh Kh 2c 2d 8c"),
                       Candidates::Kind::StraightFlush, sink);
    ASSERT_EQ(sink.stages.size(), 2u);
    EXPECT_EQ(StageText(sink.stages[0]), "3s 4s 5s 6s 7s | 9h 10h Jh Qh Kh | 8c 2c 2d");
    EXPECT_EQ(StageText(sink.stages[1]), "9h 10h Jh Qh Kh | 3s 4s 5s 6s 7s | 8c 2c 2d");
}

// The two-parameter pointer type selects the FromPairs overload that takes no draw. EXPECT is used
// because ASSERT needs a function returning void; the "" returned after a failed count differs
// from an empty stage, which prints as " |  | ".
std::string One(void (*generate)(std::uint64_t, Candidates::Sink&), const std::string& hand) {
    Collect sink;
    generate(Mask(hand), sink);
    EXPECT_EQ(sink.stages.size(), 1u) << hand;
    return sink.stages.empty() ? "" : StageText(sink.stages[0]);
}

TEST(TriplesGeneratorTest, Layouts) {
    struct Case {
        const char* hand;
        const char* expected;
    };
    // The largest triple goes to the back with the two lowest other cards, the next to the middle
    // and a third to the front. Four Threes contain C(4,3) = 4 three-card sets, and that hand
    // gives an empty record just as one without a triple does.
    const Case cases[] = {
        {"3s 3h 3d 5c 7s 9h Jd Kc As 2h 4s 6c 8d", "3s 3d 3h 4s 2h | 5c 6c 7s 8d 9h | Jd Kc As"},
        {"3s 3h 3d Ks Kh Kd 5c 7s 9h Jd As 2h 4s", "4s Ks Kd Kh 2h | 3s 3d 3h 5c 7s | 9h Jd As"},
        {"3s 3h 3d Ks Kh Kd 9s 9h 9d 5c As 2h 4s", "4s Ks Kd Kh 2h | 5c 9s 9d 9h As | 3s 3d 3h"},
        {"3s 3h 3d 3c 5c 7s 9h Jd Kc As 2h 4s 6c", " |  | "},  // four three-card sets
        {"3s 4h 5d 6c 7s 8h 9d 10c Js Qh Kd Ac 2s", " |  | "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(One(Candidates::FromTriples, c.hand), c.expected) << c.hand;
    }
}

class PairsGeneratorTest : public ::testing::Test {
  protected:
    // Every draw answers `draw` from now until the test ends.
    void Force(int draw) {
        forced_ = [draw](int, int) { return draw; };
        // emplace destroys the earlier installation before making the new one, so a second Force
        // replaces the first instead of nesting inside it.
        scripted_.emplace(forced_);
    }

  private:
    // Declared before scripted_ because members are destroyed in reverse order: the installation
    // must end before the function it was built from.
    NUX::CORE::Hooks::RandomRange forced_;
    std::optional<NUX::CORE::Installed<NUX::CORE::Hooks::RandomRange>> scripted_;
};

TEST_F(PairsGeneratorTest, Layouts) {
    struct Case {
        const char* hand;
        const char* expected;
    };
    // Covers zero, one, two, three, five and six pairs. Four pairs are left out because their
    // layout depends on the draw.
    const Case cases[] = {
        {"3s 4h 5d 6c 7s 8h 9d 10c Js Qh Kd Ac 2s", " |  | "},
        {"3s 3h 5c 7s 9h Jd Kc As 2h 4s 6c 8d 10h", "3s 3h 4s 5c 2h | 6c 7s 8d 9h 10h | Jd Kc As"},
        {"3s 3h Ks Kh 5c 7s 9h Jd As 2h 4s 6c 8d", "4s 5c Ks Kh 2h | 3s 3h 6c 7s 8d | 9h Jd As"},
        {"3s 3h Ks Kh 9s 9h 5c 7s Jd As 2h 4s 6c", "4s 5c Ks Kh 2h | 6c 7s 9s 9h Jd | 3s 3h As"},
        {"3s 3h Ks Kh 9s 9h 5c 5d Jd Jh As 2h 4s", "3s 3h Jd Jh 2h | 4s 5c 5d 9s 9h | Ks Kh As"},
        {"3s 3h Ks Kh 9s 9h 5c 5d Jd Jh As Ah 4s", "3s 3h 4s Ks Kh | 5c 5d 9s 9h Jd | Jh As Ah"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(One(Candidates::FromPairs, c.hand), c.expected) << c.hand;
    }
}

// The back is the same for both draws. With 1 the Fives go to the front as a pair; with 0 they
// join the Nines in the middle, leaving only single cards in front.
TEST_F(PairsGeneratorTest, FourPairsDrawChoosesTheLayout) {
    const char* hand = "3s 3h Ks Kh 9s 9h 5c 5d Jd As 2h 4s 6c";
    Force(1);
    EXPECT_EQ(One(Candidates::FromPairs, hand), "3s 3h Ks Kh 2h | 4s 6c 9s 9h Jd | 5c 5d As");
    Force(0);
    EXPECT_EQ(One(Candidates::FromPairs, hand), "3s 3h Ks Kh 2h | 4s 5c 5d 9s 9h | 6c Jd As");
}

// A search off the main thread brings its own draw; the shared generator is
// not asked.
TEST_F(PairsGeneratorTest, AGivenDrawDecidesInsteadOfTheSharedGenerator) {
    const char* hand = "3s 3h Ks Kh 9s 9h 5c 5d Jd As 2h 4s 6c";
    // The shared generator would answer 1, so getting the layout for 0 proves that the passed draw
    // was used.
    Force(1);
    const Candidates::Draw zero = [](int, int) { return 0; };
    Collect sink;
    Candidates::FromPairs(Mask(hand), sink, zero);
    ASSERT_EQ(sink.stages.size(), 1u);
    EXPECT_EQ(StageText(sink.stages[0]), "3s 3h Ks Kh 2h | 4s 5c 5d 9s 9h | 6c Jd As");
    // The pairs generator's record closes the candidate list.
    const std::vector<Stage> list = ZANGameLogic()._AllKindStage(Collection(Mask(hand)), zero);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(StageText(list.back()), "3s 3h Ks Kh 2h | 4s 5c 5d 9s 9h | 6c Jd As");
}

TEST_F(PairsGeneratorTest, BothFourPairLayoutsAppearInTheCandidates) {
    const Collection hand(Mask("3s 3h Ks Kh 9s 9h 5c 5d Jd As 2h 4s 6c"));
    ZANGameLogic logic;
    Force(1);
    // Copied by value because the list is a temporary that is gone after this statement.
    const Stage single = logic._AllKindStage(hand).back();
    Force(0);
    const Stage twoPair = logic._AllKindStage(hand).back();
    EXPECT_EQ(ZANLogic::Instance().CheckType5(single.middle), ZANCardType::Pair);
    EXPECT_EQ(ZANLogic::Instance().CheckType3(single.front), ZANCardType::Pair);
    EXPECT_EQ(ZANLogic::Instance().CheckType5(twoPair.middle), ZANCardType::TwoPair);
    EXPECT_EQ(ZANLogic::Instance().CheckType3(twoPair.front), ZANCardType::HighCard);
}

TEST(AllKindStageTest, OnlyRepeatedRankHeldFourTimes) {
    ZANGameLogic logic;
    const auto list =
        logic._AllKindStage(Collection(Mask("9s 9h 9c 9d 3s 4h 6d 7c Js Qh Kd As 2c")));
    ASSERT_GE(list.size(), 2u);
    // Four-of-a-kind candidates first; the triples generator adds one empty
    // record at the end and the pairs generator does not run.
    EXPECT_EQ(ZANLogic::Instance().CheckType5(list.front().back), ZANCardType::FourOfAKind);
    EXPECT_TRUE(list.back()._IsNull());
    EXPECT_EQ(list.back().Mask(), 0u);
    // Just one empty record closes this list; OneCardOfEveryRank expects two, one from each
    // generator.
    EXPECT_FALSE(list[list.size() - 2]._IsNull());
}

TEST(AllKindStageTest, OneCardOfEveryRank) {
    ZANGameLogic logic;
    const auto list =
        logic._AllKindStage(Collection(Mask("3s 4h 5d 6c 7s 8h 9d 10c Js Qh Kd Ac 2s")));
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(list[list.size() - 1].Mask(), 0u);
    EXPECT_EQ(list[list.size() - 2].Mask(), 0u);
    int valid = 0;
    // The last two records are the empty ones checked above. Adding 2 to i, rather than
    // subtracting from the unsigned size, cannot wrap around.
    for (std::size_t i = 0; i + 2 < list.size(); ++i) {
        if (!list[i]._IsNull()) {
            EXPECT_EQ(ZANLogic::Instance().CheckType5(list[i].back), ZANCardType::Straight);
            ++valid;
        }
    }
    // Without this the test would pass even if every candidate had been emptied and the loop had
    // checked nothing.
    EXPECT_GT(valid, 0);
}

// For this hand FromTriples puts the three Threes in the back and the run 5c to 9h in the middle,
// a stronger row than the back. Such a candidate keeps its place as an empty stage, so positions
// still match the raw list.
TEST(AllKindStageTest, OutOfOrderCandidatesAreEmptiedInPlace) {
    ZANGameLogic logic;
    const Collection hand(Mask("3s 3h 3d 5c 7s 9h Jd Kc As 2h 4s 6c 8d"));
    const auto list = logic._AllKindStage(hand);
    Collect raw;
    Candidates::All(hand.Mask(), raw);
    ASSERT_EQ(list.size(), raw.stages.size());
    int emptied = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (raw.stages[i]._IsCorrectForm()) {
            EXPECT_EQ(list[i].Mask(), raw.stages[i].Mask()) << i;
        } else {
            EXPECT_EQ(list[i].Mask(), 0u) << i;
            ++emptied;
        }
    }
    EXPECT_GT(emptied, 0);
    EXPECT_EQ(Collection(hand).Mask(), hand.Mask());
}

TEST(EverySplitTest, EachSplitOfThirteenCardsOnceAndNothingForOtherCounts) {
    const std::uint64_t hand = Mask("3d 4s 6s 6d 6h 7h 8c 9s Jh Qd Kd Ac 2c");
    Collect sink;
    Candidates::EverySplit(hand, sink);
    // 1287 choices of back times 56 of middle; the front is whatever remains.
    ASSERT_EQ(sink.stages.size(), 72072u);  // C(13,5) x C(8,5)
    std::set<std::pair<std::uint64_t, std::uint64_t>> seen;
    for (const Stage& s : sink.stages) {
        ASSERT_EQ(s.Mask(), hand);
        ASSERT_EQ(s.back.Size(), 5);
        ASSERT_EQ(s.middle.Size(), 5);
        ASSERT_EQ(s.front.Size(), 3);
        // The front need not be in the key: with row sizes 5, 5 and 3 and the full hand as mask,
        // back and middle determine it.
        seen.emplace(s.back.Mask(), s.middle.Mask());
    }
    EXPECT_EQ(seen.size(), sink.stages.size());
    // Zero, twelve and fourteen cards.
    for (const char* cards :
         {"", "3d 4s 6s 6d 6h 7h 8c 9s Jh Qd Kd Ac", "3d 4s 6s 6d 6h 7h 8c 9s Jh Qd Kd Ac 2c 2d"}) {
        Collect none;
        Candidates::EverySplit(Mask(cards), none);
        EXPECT_TRUE(none.stages.empty()) << cards;
    }
}

}  // namespace
}  // namespace NUX::TARVIO
