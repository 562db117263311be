/*
 * Checks two sets of rules against tables of hand-worked cases: the order in which a row's cards
 * are shown, and the points that rows and thirteen-card hands earn. The display tests turn card
 * text into a list of indexes, let ZANSortCard reorder it in place and compare the text read back
 * from it. The score tests turn the text into a mask, wrap that in a Collection and ask
 * ZANScoreCard for points.
 */
#include <gtest/gtest.h>

#include "base/Bits.h"
#include "game/logic/ZANScoreCard.h"
#include "game/logic/ZANSortCard.h"
#include "tests/support/Cards.h"

namespace NUX::TARVIO {
namespace {

using testcards::DescribeList;
using testcards::Indexes;

// Equal ranks are grouped first, the larger group ahead of the smaller, so 8d 2h 8s Kc 8c opens
// with its Eights although the King ranks higher. Five-card straights rise; the other five- and
// three-card rows fall by rank once groups are placed.
TEST(ZANSortCardTest, DisplayOrder) {
    struct Case {
        const char* row;
        const char* shown;
    };
    const Case cases[] = {
        {"5d 5s Kh Kc 9s", "Kh Kc 5s 5d 9s"},
        {"9s Kc 5d Kh 5s", "Kh Kc 5s 5d 9s"},  // any input order
        {"Ac 2d 3h 4s 5c", "Ac 2d 3h 4s 5c"},  // wheel: Ace first
        {"5c 4s 3h 2d Ac", "Ac 2d 3h 4s 5c"},
        {"Kd 10s Ac Qh Jh", "10s Jh Qh Kd Ac"},  // Ace last after a King
        {"6s 2d 5h 4s 3c", "2d 3c 4s 5h 6s"},    // rising from the Two
        {"10h Jh Qh Kh Ah", "10h Jh Qh Kh Ah"},  // royal: unchanged
        {"Ah Kh Qh Jh 10h", "10h Jh Qh Kh Ah"},  // indexes are rebuilt ascending first
        {"7d 7s 7h 2c 2s", "7s 7h 7d 2s 2c"},
        {"2c 7d 2s 7s 7h", "7s 7h 7d 2s 2c"},
        {"9d 9c 9h 9s 3d", "9s 9h 9c 9d 3d"},
        {"Ah 4c 4d 4s 4h", "4s 4h 4c 4d Ah"},
        {"8d 2h 8s Kc 8c", "8s 8c 8d Kc 2h"},
        {"2h 9h Jh 5h Ah", "Ah Jh 9h 5h 2h"},  // the Two is the lowest card
        {"3d Qd 7s Ks 2c", "Ks Qd 7s 3d 2c"},
        {"Qd 3s Qs", "Qs Qd 3s"},
        {"9c 9h 9s", "9s 9h 9c"},
        {"2s Ad Kd", "Ad Kd 2s"},
        {"3s 4h 5d 6c", "3s 4h 5d 6c"},  // four cards: unchanged
        {"Jd 3s 3h 8c 8s", "8s 8c 3s 3h Jd"},
    };
    const ZANSortCard sorter;
    for (const Case& c : cases) {
        std::vector<int> list = Indexes(c.row);
        sorter._SortCard(list);
        EXPECT_EQ(DescribeList(list), c.shown) << c.row;
    }
}

TEST(ZANSortCardTest, SuitSortDescendsByDisplayValue) {
    std::vector<std::uint64_t> vs;
    for (int i : Indexes("5d 5c 5h 5s")) {
        vs.push_back(1ull << i);
    }
    // The right bound is the element count, one past the last index. The expected suit order is
    // Spades, Hearts, Clubs, Diamonds, while card indexes within a rank run Spades, Clubs,
    // Diamonds, Hearts, so sorting by the raw mask value would fail here.
    ZANSortCard::_SortSuit(vs, 0, 4);
    std::vector<int> out;
    for (std::uint64_t m : vs) {
        out.push_back(NUX::CORE::LowestBit(m));
    }
    EXPECT_EQ(DescribeList(out), "5s 5h 5c 5d");
    ZANSortCard::_SortSuit(vs, 2, 2);  // nothing when l >= r
}

// From a full house upward the middle row earns twice the back row's points, for example 4 against
// 8 for four Nines.
TEST(ZANScoreCardTest, RowPoints) {
    struct Case {
        const char* row;
        int back, middle, front;
    };
    const Case cases[] = {
        {"10s Js Qs Ks As", 10, 20, 1}, {"9s 10s Js Qs Ks", 5, 10, 1}, {"9s 9h 9c 9d 3s", 4, 8, 1},
        {"9s 9h 9c 3d 3s", 1, 2, 1},    {"9s 9h 9c 4d 3s", 1, 1, 1},   {"3s 5s 7s 9s Js", 1, 1, 1},
        {"9s 9h 9c", 1, 1, 3},          {"9s 9h 3c", 1, 1, 1},         {"9s 8h", 1, 1, 1},
    };
    const ZANScoreCard score;
    for (const Case& c : cases) {
        const Collection row(testcards::Mask(c.row));
        // Three-card rows skip these two checks and five-card rows skip the front one, so the
        // table's numbers in those columns are only fillers.
        if (row.Size() == 5 || row.Size() == 2) {
            EXPECT_EQ(score._GetScoreCardStageBack(row), c.back) << c.row;
            EXPECT_EQ(score._GetScoreCardStageMiddle(row), c.middle) << c.row;
        }
        if (row.Size() != 5) {
            EXPECT_EQ(score._GetScoreCardStageFront(row), c.front) << c.row;
        }
    }
}

// A hand that fits several special types earns the highest: the four Jacks, Queens and Kings also
// form three fours of a kind, worth 15, yet score 18.
TEST(ZANScoreCardTest, SpecialPoints) {
    struct Case {
        const char* hand;
        int points;
    };
    const Case cases[] = {
        {"3s 4h 5d 7c 8s 9h Jd Qc Ks Ah 2d 3c 4s", 0},
        {"3s 3h 3d 5c 5s 5h 9d 9c 9s Kh Kd Kc 2s", 6},
        {"3h 4h 5h 6h 8h 10h Qh 3d 5d 7d 9d Jd Kd", 12},
        {"2s 2h 3d 3c 4s 4h 5d 5c 6s 6h 7d 7c 7h", 12},
        {"8s 8h 9d 9c 10s 10h Jd Jc Qs Qh Kd Kc Ah", 12},
        {"2s 2h 2d 2c 3s 3h 3d 3c 4s 4h 4d 4c 7h", 15},
        {"Qc Kc Ac 5h 6h 7h 8h 9h 10d Jd Qd Kd Ad", 18},
        {"Js Jh Jd Jc Qs Qh Qd Qc Ks Kh Kd Kc Ah", 18},
        {"2h 3s 4s 5d 6s 7c 8s 9s 10s Js Qs Ks As", 36},
        {"2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As", 72},
    };
    const ZANScoreCard score;
    for (const Case& c : cases) {
        EXPECT_EQ(score._GetScoreCardFullType(Collection(testcards::Mask(c.hand))), c.points)
            << c.hand;
    }
    EXPECT_EQ(score._GetScoreCardFullType(ZANSpecialType::ThreeStraight), 6);
    EXPECT_EQ(score._GetScoreCardFullType(ZANSpecialType::ThreeFlush), 6);
    EXPECT_EQ(score._GetScoreCardFullType(ZANSpecialType::Unknown), 0);
    EXPECT_EQ(score._GetScoreCardFullType(static_cast<ZANSpecialType>(3)), 0);
}

}  // namespace
}  // namespace NUX::TARVIO
