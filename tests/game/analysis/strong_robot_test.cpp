/*
 * Checks the stronger robot in two stages: the short list of splits worth considering, and the
 * split it finally plays. The list is compared with all splits of a hand by their row keys, where
 * a split dominates another if none of its three rows is weaker. The played split must be legal
 * and the same for the same seed, and over a set of hands it must earn clearly more than the game
 * robot's choice. Hands come from seeded generators.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "base/Bits.h"
#include "game/analysis/Expectation.h"
#include "game/analysis/Frontier.h"
#include "game/analysis/Splits.h"
#include "game/analysis/StrongRobot.h"
#include "game/logic/RowKey.h"
#include "game/logic/SpecialArrangement.h"
#include "game/logic/ZANGameLogic.h"
#include "tests/support/BuildSize.h"
#include "tests/support/Cards.h"

namespace NUX::TARVIO::Analysis {
namespace {

using testcards::Mask;

// Drawing a card already held leaves the mask as it is, so the loop goes on until thirteen
// different cards are in.
std::uint64_t RandomHand(std::mt19937_64& rng) {
    std::uint64_t m = 0;
    while (NUX::CORE::PopCount(m) < 13) {
        m |= 1ull << (rng() % 52);
    }
    return m;
}

// The strength of each row as a number, higher being stronger, and whether the rows together form
// a special arrangement.
struct Keys {
    std::uint64_t back, middle, front;
    bool special;
};

// Every split's keys, in split order.
std::vector<Keys> AllKeys(const Splits& splits) {
    std::vector<Keys> all;
    splits.ForEach(0, Splits::kBacks,
                   [&](int, const Splits::Row& b, const Splits::Row& m, const Splits::Row& f) {
                       // The split number is not stored: the place in the vector stands for it.
                       // This holds because ForEach starts at 0 and goes up in order, and the
                       // tests look up all[i] by split number.
                       all.push_back({b.key, m.key, f.key,
                                      SpecialArrangementOf(b.facts, m.facts, f.facts) !=
                                          ZANSpecialType::Unknown});
                   });
    return all;
}

// True when no row of `a` is weaker than the same row of `b`. Two splits may each fail to cover
// the other: with keys 5, 3, 2 against 4, 4, 2 the first wins the back and loses the middle. Equal
// splits cover each other.
bool Covers(const Keys& a, const Keys& b) {
    return a.back >= b.back && a.middle >= b.middle && a.front >= b.front;
}

// Kept splits are legal and undominated, and every legal split is covered by
// one of them: checked against every split, literally.
TEST(WorthALookTest, KeepsExactlyTheUndominatedLegalSplits) {
    std::mt19937_64 rng(8);
    const ZANGameLogic logic;
    for (int h = 0; h < testbuild::Sized(4, 1); ++h) {
        const std::uint64_t hand = RandomHand(rng);
        for (int seat : {0, 2}) {
            const Splits splits(hand, seat, logic);
            const std::vector<Keys> all = AllKeys(splits);
            const std::vector<int> kept = WorthALook(splits);
            ASSERT_FALSE(kept.empty());
            // Special arrangements count only in the player's seat, and only if the whole hand is
            // not special already. Seat 2 therefore runs the same checks with rows alone.
            const bool arrangements = seat == 0 && splits.HandType() == ZANFullCardType::Unknown;
            int specials = 0;
            for (int i : kept) {
                const Keys& k = all[static_cast<std::size_t>(i)];
                ASSERT_TRUE(KeysInOrder(k.back, k.middle, k.front)) << i;
                // A special arrangement is not judged by its row keys, so it is counted here and
                // left out of the comparison.
                if (arrangements && k.special) {
                    ++specials;
                    continue;
                }
                for (std::size_t j = 0; j < all.size(); ++j) {
                    const Keys& o = all[j];
                    if (static_cast<int>(j) == i || !KeysInOrder(o.back, o.middle, o.front) ||
                        (arrangements && o.special)) {
                        continue;
                    }
                    // Nothing else is at least as strong, but for an equal
                    // split earlier in order.
                    const bool equal =
                        o.back == k.back && o.middle == k.middle && o.front == k.front;
                    // A covering split with a stronger row is a failure wherever it stands. An
                    // equal one is a failure only if it comes earlier, so of equal splits 10 and
                    // 25, number 10 is the one to keep.
                    ASSERT_FALSE(Covers(o, k) && (!equal || static_cast<int>(j) < i))
                        << "split " << i << " is dominated by " << j;
                }
            }
            EXPECT_LE(specials, 1);
            // The other direction: the loop above would also pass if good splits had been dropped,
            // so each legal split must find a kept one that covers it.
            for (std::size_t j = 0; j < all.size(); ++j) {
                const Keys& o = all[j];
                if (!KeysInOrder(o.back, o.middle, o.front) || (arrangements && o.special)) {
                    continue;
                }
                bool covered = false;
                for (int i : kept) {
                    covered = covered || Covers(all[static_cast<std::size_t>(i)], o);
                }
                ASSERT_TRUE(covered) << "legal split " << j << " is covered by nothing kept";
            }
        }
    }
}

// Three flushes in the player's seat are kept as one split; a robot's seat
// forms no special arrangement.
TEST(WorthALookTest, OneSpecialArrangementStandsForAll) {
    const std::uint64_t hand = Mask("2h 4h 6h 8h 10h 3d 5d 7d 9d Jd 2c 4c 6c");
    const ZANGameLogic logic;
    const Splits player(hand, 0, logic);
    int specials = 0;
    for (int i : WorthALook(player)) {
        // The comparison adds 1 for each kept split that forms a special arrangement.
        specials += SpecialArrangement(player.StageOf(i), logic) != ZANSpecialType::Unknown;
    }
    EXPECT_EQ(specials, 1);
    const Splits robot(hand, 1, logic);
    for (int i : WorthALook(robot)) {
        // In a robot's seat the three flushes earn no exception, so each kept split must have its
        // rows in legal order.
        EXPECT_TRUE(robot.StageOf(i)._IsCorrectForm());
    }
}

TEST(StrongRobotTest, PlaysALegalSplitAndRepeatsForASeed) {
    std::mt19937_64 rng(3);
    StrongRobotSettings quick;
    // Few deals and finalists are enough here, since the test looks at the form of the rows and at
    // repeatability, not at their worth.
    quick.deals = 40;
    quick.firstRound = 16;
    quick.finalists = 3;
    for (int h = 0; h < testbuild::Sized(6, 2); ++h) {
        const std::uint64_t hand = RandomHand(rng);
        for (int seat : {0, 3}) {
            const Stage a = StrongRobotStage(hand, seat, 11, quick);
            const Stage b = StrongRobotStage(hand, seat, 11, quick);
            EXPECT_EQ(a.Mask(), hand);
            EXPECT_EQ(NUX::CORE::PopCount(a.back.Mask()), 5);
            EXPECT_EQ(NUX::CORE::PopCount(a.middle.Mask()), 5);
            EXPECT_TRUE(a._IsCorrectForm());
            // Both stages should hold the same hand, so an equal back and middle leave the same
            // three cards for the front.
            EXPECT_EQ(a.back.Mask(), b.back.Mask());
            EXPECT_EQ(a.middle.Mask(), b.middle.Mask());
        }
    }
    // A special hand is played as dealt by the game's robot: its rows are never compared.
    const std::uint64_t dragon = Mask("3s 4h 5d 6c 7s 8h 9d 10c Js Qh Kd Ac 2s");
    // All thirteen ranks are present, so only the cards as a whole are compared, not their rows.
    EXPECT_EQ(StrongRobotStage(dragon, 0, 1, quick).Mask(), dragon);
}

// Judged by the engine on fresh deals, the strong robot's rows are worth
// more on average than the game robot's for the same hands.
TEST(StrongRobotTest, WorthMoreThanTheGameRobotsChoice) {
    std::mt19937_64 rng(21);
    const ZANGameLogic logic;
    const Candidates::Draw one = [](int, int) { return 1; };
    double gain = 0;
    const int hands = testbuild::Sized(16, 3);
    for (int h = 0; h < hands; ++h) {
        const std::uint64_t hand = RandomHand(rng);
        PointsRequest r;
        r.known[0] = hand;
        // Both choices go into one request and so share its seed and number of deals. Only the
        // player's hand is known; the robots' cards are dealt.
        r.arrangements = {StrongRobotStage(hand, 0, 100 + h),
                          logic._AIGetStageMax(Collection(hand), one)};
        r.deals = testbuild::Sized(600, 100);
        // Kept apart from the seeds 100 + h used to choose the rows, so the choice is not judged
        // with the seed it was made from.
        r.seed = 9000 + h;
        const std::vector<PointsEstimate> e = EstimatePointsHere(r);
        ASSERT_EQ(e.size(), 2u);
        // Taking the difference per hand removes the luck of the hand itself: means of 2.0 and 0.5
        // add 1.5.
        gain += e[0].mean - e[1].mean;
    }
    // The margin applies to the average, so single hands may go the other way; over 16 hands the
    // gains must add up to more than 8 points.
    EXPECT_GT(gain / hands, 0.5);
}

}  // namespace
}  // namespace NUX::TARVIO::Analysis
