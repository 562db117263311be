/*
 * Checks the enumerators of ZANLogic, which list every pair, triple, straight, flush, full house,
 * four of a kind and straight flush found in a set of cards, each with its score. Both the
 * contents and the listing order are pinned, since the result is a sequence that callers can
 * index. Small hands are compared as readable text, large ones by counts from combinatorics. The
 * last tests look directly at the precomputed combination and mask tables.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/logic/ZANLogic.h"
#include "game/logic/ZANUtils.h"
#include "tests/support/Cards.h"

namespace NUX::TARVIO {
namespace {

using testcards::Describe;
using testcards::Mask;

// The hands of a map, in order, as readable strings.
std::vector<std::string> Hands(const HandMap& map) {
    // Order in the list is the enumerator's, but inside one hand the cards appear by ascending
    // index, because a mask keeps no order of its own. That is why Aces and Twos, which have the
    // highest indexes, stand last even in a wheel.
    std::vector<std::string> out;
    for (const auto& [hand, score] : map) {
        out.push_back(Describe(hand.Mask()));
    }
    return out;
}

// Checks two things for each listed hand: its stored score equals a fresh calculation for the
// given type, and its mask has not appeared before. It does not check that the list is complete,
// so tests pair it with an exact list or a count.
void ExpectScoredAs(const HandMap& map, ZANCardType type) {
    std::set<std::uint64_t> seen;
    for (const auto& [hand, score] : map) {
        EXPECT_EQ(score, ZANUtils::CalcalationScore(hand, type)) << Describe(hand.Mask());
        EXPECT_TRUE(seen.insert(hand.Mask()).second) << "listed twice: " << Describe(hand.Mask());
    }
}

const ZANLogic& L() {
    return ZANLogic::Instance();
}

// Four equal cards give 6 pairs (4 choose 2) and 4 triples (4 choose 3). The other nine cards all
// differ in rank and must add nothing.
TEST(EnumerateTest, PairsAndTriplesOfFourTwos) {
    const Collection c(Mask("3s 5h 7d 9c Js Kh 2s 2c 2d 2h As Qd 10c"));
    const HandMap pairs = L().GetAllElementsPairs(c);
    EXPECT_EQ(Hands(pairs),
              (std::vector<std::string>{"2s 2c", "2s 2d", "2s 2h", "2c 2d", "2c 2h", "2d 2h"}));
    ExpectScoredAs(pairs, ZANCardType::Pair);
    const HandMap triples = L().GetAllElementsTriples(c);
    EXPECT_EQ(Hands(triples),
              (std::vector<std::string>{"2s 2c 2d", "2s 2c 2h", "2s 2d 2h", "2c 2d 2h"}));
    ExpectScoredAs(triples, ZANCardType::ThreeOfAKind);
}

TEST(EnumerateTest, PairsOfThreeCardsAndRankOrder) {
    const HandMap pairs = L().GetAllElementsPairs(Collection(Mask("2s 2h Ks Kd Kh 5c")));
    // Ranks in index order: Kings before Twos.
    EXPECT_EQ(Hands(pairs), (std::vector<std::string>{"Ks Kd", "Ks Kh", "Kd Kh", "2s 2h"}));
}

TEST(EnumerateTest, StraightsWithTwoSevens) {
    const HandMap s = L().GetAllElementsStraight(Collection(Mask("3s 4h 5d 6c 7s 7h Kd 9c")));
    EXPECT_EQ(Hands(s), (std::vector<std::string>{"3s 4h 5d 6c 7h", "3s 4h 5d 6c 7s"}));
    ExpectScoredAs(s, ZANCardType::Straight);
}

// The wheel also scores lower because its Ace is left out of the straight score: its top term is
// 2^19 for 5s, while Two to Six reaches 2^22 with 6h.
TEST(EnumerateTest, WheelListedBeforeTwoToSix) {
    const HandMap s = L().GetAllElementsStraight(Collection(Mask("As 2h 3d 4c 5s 6h 10d")));
    EXPECT_EQ(Hands(s), (std::vector<std::string>{"3d 4c 5s As 2h", "3d 4c 5s 6h 2h"}));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_LT(s[0].second, s[1].second);
}

TEST(EnumerateTest, StraightLoopsRunFirstRankOutermostHighestIndexFirst) {
    // Two Aces and two Fives in A-2-3-4-5: Ace loop outermost, Hearts before Spades.
    const HandMap s = L().GetAllElementsStraight(Collection(Mask("As Ah 2d 3c 4s 5s 5h")));
    EXPECT_EQ(Hands(s), (std::vector<std::string>{"3c 4s 5h Ah 2d", "3c 4s 5s Ah 2d",
                                                  "3c 4s 5h As 2d", "3c 4s 5s As 2d"}));
}

// Choosing five of six Hearts means leaving one out. The first flush leaves out the lowest, 3h,
// and the last leaves out the highest, Kh.
TEST(EnumerateTest, SixHeartsGiveSixFlushesHighestFirst) {
    const HandMap f = L().GetAllElementsFlush(Collection(Mask("3h 5h 7h 9h Jh Kh 2s 4c")));
    ASSERT_EQ(f.size(), 6u);
    EXPECT_EQ(Describe(f.front().first.Mask()), "5h 7h 9h Jh Kh");
    EXPECT_EQ(Describe(f.back().first.Mask()), "3h 5h 7h 9h Jh");
    ExpectScoredAs(f, ZANCardType::Flush);
}

TEST(EnumerateTest, FlushSuitsInFirstSeenOrder) {
    // The lowest card is a Diamond, so Diamonds are listed before Spades.
    const HandMap f = L().GetAllElementsFlush(Collection(Mask("3d 5d 7d 9d Jd 4s 6s 8s 10s Qs")));
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(Describe(f[0].first.Mask()), "3d 5d 7d 9d Jd");
    EXPECT_EQ(Describe(f[1].first.Mask()), "4s 6s 8s 10s Qs");
}

// With two triples, each can serve as the three while the other supplies a pair in 3 ways, hence 3
// + 3 = 6. Four Kings and a Nine give nothing, because the triple and the pair must come from
// different ranks.
TEST(EnumerateTest, FullHouses) {
    EXPECT_EQ(Hands(L().GetAllElementsFullHouse(Collection(Mask("Ks Kh Kd 3c 3d 9s")))),
              (std::vector<std::string>{"3c 3d Ks Kd Kh"}));
    const HandMap six = L().GetAllElementsFullHouse(Collection(Mask("Ks Kh Kd 3s 3c 3d")));
    EXPECT_EQ(Hands(six),
              (std::vector<std::string>{"3s 3c 3d Ks Kd", "3s 3c 3d Ks Kh", "3s 3c 3d Kd Kh",
                                        "3s 3c Ks Kd Kh", "3s 3d Ks Kd Kh", "3c 3d Ks Kd Kh"}));
    ExpectScoredAs(six, ZANCardType::FullHouse);
    EXPECT_TRUE(L().GetAllElementsFullHouse(Collection(Mask("Ks Kh Kd Kc 9s"))).empty());
}

TEST(EnumerateTest, FoursOfAKindTwoFirst) {
    const Collection c(Mask("2s 2c 2d 2h As Ac Ad Ah 3s 5h 7d 9c Js"));
    const HandMap q = L().GetAllElementsFourOfAKind(c);
    // Each four of a kind is listed once per possible fifth card: 13 - 4 = 9 for the Twos and 9
    // for the Aces. Entries 0 to 8 therefore hold the Twos and 9 to 17 the Aces.
    ASSERT_EQ(q.size(), 18u);
    const std::uint64_t twos = Mask("2s 2c 2d 2h"), aces = Mask("As Ac Ad Ah");
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(q[i].first.Mask() & twos, twos) << i;
        EXPECT_EQ(q[9 + i].first.Mask() & aces, aces) << i;
    }
    // The other cards in ascending index, the Aces among them.
    EXPECT_EQ(Describe(q[0].first.Mask() & ~twos), "3s");
    // The spare cards below the Aces are 3s 5h 7d 9c Js, taking entries 0 to 4, so As comes at 5.
    // For the Aces the four Twos close the list, which puts 2h at 17.
    EXPECT_EQ(Describe(q[5].first.Mask() & ~twos), "As");
    EXPECT_EQ(Describe(q[9].first.Mask() & ~aces), "3s");
    EXPECT_EQ(Describe(q[17].first.Mask() & ~aces), "2h");
    ExpectScoredAs(q, ZANCardType::FourOfAKind);
}

// The enumerator stores the plain straight flush score and no type, so a caller that must tell a
// royal apart has to ask CheckType5.
TEST(EnumerateTest, RoyalStraightFlushIsListedAsStraightFlush) {
    const Collection c(Mask("10s Js Qs Ks As 3h 4h"));
    const HandMap sf = L().GetAllElementsStraightFlush(c);
    ASSERT_EQ(sf.size(), 1u);
    EXPECT_EQ(sf[0].second, ZANUtils::CalcalationScore(sf[0].first, ZANCardType::StraightFlush));
    EXPECT_EQ(L().CheckType5(sf[0].first), ZANCardType::RoyalStraightFlush);
}

TEST(EnumerateTest, StraightFlushesBySuitThenStraight) {
    const Collection c(Mask("3h 4h 5h 6h 7h 8h 3s 4s 5s 6s 7s"));
    EXPECT_EQ(Hands(L().GetAllElementsStraightFlush(c)),
              (std::vector<std::string>{"3s 4s 5s 6s 7s", "3h 4h 5h 6h 7h", "4h 5h 6h 7h 8h"}));
}

// The accepted sizes start at the number of cards in the listed hand. Four Threes are refused by
// the four of a kind enumerator too, because its hands include a fifth card. At the top, a full
// deck of 52 is refused by all seven enumerators, while the next test shows that 51 is accepted.
TEST(EnumerateTest, SizesOutsideTheAcceptedRangeGiveNothing) {
    const Collection four(Mask("3s 3h 3d 3c"));
    EXPECT_TRUE(L().GetAllElementsStraight(four).empty());
    EXPECT_TRUE(L().GetAllElementsFlush(Collection(Mask("3s 5s 7s 9s"))).empty());
    EXPECT_TRUE(L().GetAllElementsStraightFlush(four).empty());
    EXPECT_TRUE(L().GetAllElementsFourOfAKind(four).empty());
    EXPECT_TRUE(L().GetAllElementsPairs(Collection(Mask("3s"))).empty());
    EXPECT_EQ(L().GetAllElementsPairs(Collection(Mask("3s 3h"))).size(), 1u);

    const Collection deck(NUX::CORE::kFullDeckMask);
    EXPECT_TRUE(L().GetAllElementsPairs(deck).empty());
    EXPECT_TRUE(L().GetAllElementsTriples(deck).empty());
    EXPECT_TRUE(L().GetAllElementsStraight(deck).empty());
    EXPECT_TRUE(L().GetAllElementsFlush(deck).empty());
    EXPECT_TRUE(L().GetAllElementsFullHouse(deck).empty());
    EXPECT_TRUE(L().GetAllElementsFourOfAKind(deck).empty());
    EXPECT_TRUE(L().GetAllElementsStraightFlush(deck).empty());
}

// Without 3s the Threes make 3 pairs and the other twelve ranks 6 each. Three suits keep 13 cards,
// giving 1287 flushes each, and Spades keep 12, giving 792. Seven straights avoid the Three, with
// 4^5 = 1024 versions each; the other three have 3 * 4^4 = 768.
TEST(EnumerateTest, FiftyOneCardsStillEnumerate) {
    const Collection c(NUX::CORE::kFullDeckMask & ~1ull);  // all but 3s
    EXPECT_EQ(L().GetAllElementsPairs(c).size(), 3u + 12u * 6u);
    EXPECT_EQ(L().GetAllElementsFlush(c).size(), 1287u * 3 + 792u);
    // The three straights through the Three have three Threes to choose from.
    EXPECT_EQ(L().GetAllElementsStraight(c).size(), 7u * 1024 + 3u * 3 * 256);
}

// Entry n lists the ways to pick five positions out of n, so its size is n choose 5. The keys run
// from 5 to 13, the number of cards one suit can hold.
TEST(FlushGenTest, CombinationTable) {
    const auto& gen = ZANLogic::_dicFlushGen;
    const std::size_t sizes[] = {1, 6, 21, 56, 126, 252, 462, 792, 1287};
    for (int n = 5; n <= 13; ++n) {
        EXPECT_EQ(gen.at(n).size(), sizes[n - 5]) << n;
    }
    EXPECT_EQ(gen.at(6), (std::vector<std::array<int, 5>>{{0, 1, 2, 3, 4},
                                                          {0, 1, 2, 3, 5},
                                                          {0, 1, 2, 4, 5},
                                                          {0, 1, 3, 4, 5},
                                                          {0, 2, 3, 4, 5},
                                                          {1, 2, 3, 4, 5}}));
}

// Full masks use four bits per rank, starting with the Threes at bit 0 and ending with Aces at 44
// to 47 and Twos at 48 to 51. The wheel mask is thus split: twelve low bits for Three to Five and
// eight high bits for Ace and Two.
TEST(StraightTablesTest, PublishedMasks) {
    const auto& full = ZANLogic::_dicMaskFullRankStraight;
    ASSERT_EQ(full.size(), 10u);
    EXPECT_EQ(full[0].first, Rank::_Ace);
    EXPECT_EQ(full[0].second, 0xFF00000000FFFull);
    EXPECT_EQ(full[1].first, Rank::_2);
    EXPECT_EQ(full[1].second, 0xF00000000FFFFull);
    EXPECT_EQ(full[2].second, 0xFFFFFull);
    EXPECT_EQ(full[3].second, 0xFFFFF0ull);
    EXPECT_EQ(full[9].first, Rank::_10);
    EXPECT_EQ(full[9].second, 0xFFFFF0000000ull);
    const auto& ranks = ZANLogic::_dicMaskRankStraight;
    // Rank masks use one bit per rank in the same order, so Ace is bit 11 and Two is bit 12.
    // 0x1807 has bits 0, 1, 2, 11 and 12 set, again the wheel. The flag is set on the Ten-to-Ace
    // entry and clear on the one before it.
    EXPECT_EQ(ranks[0].first, 0x1807u);
    EXPECT_EQ(ranks[1].first, 0x100Fu);
    EXPECT_EQ(ranks[9].first, 0xF80u);
    EXPECT_TRUE(ranks[9].second);
    EXPECT_FALSE(ranks[8].second);
    EXPECT_EQ(ZANLogic::_listMaskFourOfAKind.front(), 0xF000000000000ull);
    EXPECT_EQ(ZANLogic::_listMaskFourOfAKind.back(), 0xF00000000000ull);
    EXPECT_EQ(ZANLogic::Instance()._dicMaskRankStraight3.size(), 12u);
    EXPECT_EQ(ZANLogic::Instance()._dicMaskRankStraight3.front().first, 0x1801u);
    EXPECT_EQ(ZANLogic::Instance()._dicMaskRankStraight3.back().first, 0xE00u);
}

}  // namespace
}  // namespace NUX::TARVIO
