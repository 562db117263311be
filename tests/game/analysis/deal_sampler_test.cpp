/*
 * Checks how the cards left over from a partly known deal are counted, listed by number and drawn
 * at random. A deal is four 64-bit masks with one bit per card, so the tests work by bit counts,
 * unions and overlaps. The enumeration is compared with plain nested loops on a problem of 18
 * unseen cards. The sampling tests pair a sampler's seed with a deal number to get a stream, and
 * rely on equal pairs giving equal deals.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/Bits.h"
#include "core/Rank.h"
#include "game/analysis/DealSampler.h"
#include "tests/support/Cards.h"

namespace NUX::TARVIO::Analysis {
namespace {

using testcards::Mask;

TEST(ChooseTest, SmallAndLargeValues) {
    EXPECT_EQ(Choose(19, 6), 27132u);
    EXPECT_EQ(Choose(13, 5), 1287u);
    // This count is above 4,294,967,295, so it holds only if Choose works and returns in more than
    // 32 bits.
    EXPECT_EQ(Choose(39, 13), 8122425444u);
    EXPECT_EQ(Choose(5, 0), 1u);
    // Taking more cards than there are, or a negative number of them, is counted as no way at all
    // rather than as an error.
    EXPECT_EQ(Choose(5, 6), 0u);
    EXPECT_EQ(Choose(5, -1), 0u);
}

TEST(DealSamplerTest, RefusesWhatCannotBeDealt) {
    // Check gives a value only when it has a complaint, so false means accepted. Three known cards
    // are enough, because the sampler deals the rest.
    const Hands ok{Mask("3s 4s 5s"), 0, 0, 0};
    EXPECT_FALSE(DealSampler::Check(ok));
    // The 4s sits in two hands at once.
    const Hands shared{Mask("3s 4s"), Mask("4s 9h"), 0, 0};
    EXPECT_TRUE(DealSampler::Check(shared));
    const Hands fourteen{Mask("3s 3h 3d 3c 4s 4h 4d 4c 5s 5h 5d 5c 6s 6h"), 0, 0, 0};
    EXPECT_TRUE(DealSampler::Check(fourteen));
    // The deck uses bits 0 to 51, so bit 60 is no card.
    const Hands outside{1ull << 60, 0, 0, 0};
    EXPECT_TRUE(DealSampler::Check(outside));
}

// The player's thirteen, twelve of one robot's and nine of another's known:
// the 18 unseen cards go 1 / 4 / 13 to the three robots.
Hands SmallProblem() {
    return {Mask("3s 3h 3d 3c 4s 4h 4d 4c 5s 5h 5d 5c 6s"),
            Mask("6h 6d 6c 7s 7h 7d 7c 8s 8h 8d 8c 9s"), Mask("9h 9d 9c 10s 10h 10d 10c Js Jh"), 0};
}

// Every completion once: the enumeration against a literal loop over the
// cards the second robot can still receive.
TEST(DealSamplerTest, EnumerationListsEveryCompletionOnce) {
    const Hands known = SmallProblem();
    const DealSampler sampler(known, 1);
    std::uint64_t seen = 0;
    for (std::uint64_t h : known) {
        seen |= h;
    }
    const std::uint64_t unseen = NUX::CORE::kFullDeckMask & ~seen;
    ASSERT_EQ(NUX::CORE::PopCount(unseen), 18);
    // One of 18 cards goes to seat 1 and four of the remaining 17 to seat 2: 18 x 2,380 = 42,840.
    // Seat 3 takes the 13 left over, which adds no further choice.
    ASSERT_EQ(sampler.Completions(), Choose(18, 1) * Choose(17, 4));
    std::set<std::array<std::uint64_t, 4>> listed;
    for (std::uint64_t i = 0; i < sampler.Completions(); ++i) {
        const Hands deal = sampler.Enumerate(i);
        for (int s = 0; s < kDealSeats; ++s) {
            ASSERT_EQ(NUX::CORE::PopCount(deal[s]), 13) << i;
            // Cards known beforehand must stay with their seat; the completion may only add to
            // them.
            ASSERT_EQ(deal[s] & known[s], known[s]) << i;
        }
        // Four hands of 13 that together make all 52 cards cannot share one, so this also rules
        // out duplicates.
        ASSERT_EQ(deal[0] | deal[1] | deal[2] | deal[3], NUX::CORE::kFullDeckMask);
        listed.insert(deal);
    }
    std::set<std::array<std::uint64_t, 4>> literal;
    std::vector<int> cards;
    for (int c = 0; c < 52; ++c) {
        if (unseen >> c & 1) {
            cards.push_back(c);
        }
    }
    for (int a : cards) {
        const std::uint64_t one = 1ull << a;
        std::vector<int> rest;
        for (int c : cards) {
            if (c != a) {
                rest.push_back(c);
            }
        }
        const int n = static_cast<int>(rest.size());
        // Rising indices w < x < y < z pick each group of four once, whatever order its cards
        // could be taken in.
        for (int w = 0; w < n; ++w)
            for (int x = w + 1; x < n; ++x)
                for (int y = x + 1; y < n; ++y)
                    for (int z = y + 1; z < n; ++z) {
                        const std::uint64_t four =
                            1ull << rest[w] | 1ull << rest[x] | 1ull << rest[y] | 1ull << rest[z];
                        const std::uint64_t last = unseen & ~one & ~four;
                        literal.insert({known[0], known[1] | one, known[2] | four, last});
                    }
    }
    // The set drops repeats, so its size reaches the count only if no two indices gave the same
    // deal.
    EXPECT_EQ(listed.size(), sampler.Completions());
    EXPECT_EQ(listed, literal);
}

TEST(DealSamplerTest, SamplesDealTheUnseenCardsFromTheirOwnStream) {
    const Hands known{Mask("3s 4h 5d 6c 7s 8h 9d 10c Js Qh Kd Ac 2s"), Mask("3h 3d"), 0, 0};
    const DealSampler a(known, 7), b(known, 7), other(known, 8);
    for (std::uint64_t i = 0; i < 200; ++i) {
        // Fresh streams for each deal number: a and b share seed 7 and must agree, while seed 8
        // must lead elsewhere.
        Stream sa = a.StreamOf(i), sb = b.StreamOf(i), so = other.StreamOf(i);
        const Hands deal = a.Sample(sa);
        EXPECT_EQ(deal, b.Sample(sb));
        EXPECT_NE(deal, other.Sample(so));
        EXPECT_EQ(deal[0], known[0]);
        EXPECT_EQ(deal[1] & known[1], known[1]);
        for (std::uint64_t h : deal) {
            EXPECT_EQ(NUX::CORE::PopCount(h), 13);
        }
        EXPECT_EQ(deal[0] | deal[1] | deal[2] | deal[3], NUX::CORE::kFullDeckMask);
        // What the deal leaves in its stream is what the robots draw next.
        EXPECT_EQ(sa.Next(), sb.Next());
    }
}

TEST(StreamTest, BelowStaysInRangeAndCoversIt) {
    Stream s(42);
    std::array<int, 7> seen{};
    for (int k = 0; k < 7000; ++k) {
        const std::uint32_t v = s.Below(7);
        ASSERT_LT(v, 7u);
        ++seen[v];
    }
    // 7,000 draws over 7 values average 1,000 each, and the bounds allow 200 either way.
    for (int n : seen) {
        EXPECT_GT(n, 800);
        EXPECT_LT(n, 1200);
    }
    // The upper end is left out: 5 to 6 holds 5 alone, and the empty span 3 to 3 falls back to its
    // lower end.
    EXPECT_EQ(s.Range(3, 3), 3);
    EXPECT_EQ(s.Range(5, 6), 5);
}

}  // namespace
}  // namespace NUX::TARVIO::Analysis
