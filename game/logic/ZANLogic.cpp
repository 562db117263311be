/*
 * Recognises special thirteen-card hands and lists the pairs, straights, flushes and other groups
 * found in a collection, each with its score. The straight tables are derived from kStraights at
 * static initialisation, while card values and the three-card runs are set by Initialize.
 * CheckTypeFullCards reads those runs through _IsStraight3, so it needs that call first. The
 * GetAllElements methods share Collect, which joins an enumerator to Score::OfType.
 */
#include "game/logic/ZANLogic.h"

#include "core/Controller.h"
#include "game/logic/Classify.h"
#include "game/logic/Enumerate.h"
#include "game/logic/Score.h"
#include "game/logic/Straights.h"

namespace NUX::TARVIO {
namespace {

using NUX::CORE::Controller;
using NUX::CORE::kSpadeBits;
using NUX::CORE::PopCount;
using NUX::CORE::RankMask;
using NUX::CORE::Suit;

// Keeps hands in the order the enumerator visits them. Each is scored as the type passed in,
// without being classified, so a hand that also fits a stronger type gets the score of the one
// asked for.
template <class Enumerator>
HandMap Collect(std::uint64_t mask, ZANCardType type, Enumerator&& enumerate) {
    HandMap hands;
    enumerate(mask, [&](std::uint64_t hand) {
        hands.emplace_back(Collection(hand), Score::OfType(hand, type));
    });
    return hands;
}

// Lists, for each n from 5 to 13, every way to choose five ascending positions out of n. Size 5
// has one entry, 6 has six and 13 has 1287.
std::map<int, std::vector<std::array<int, 5>>> BuildFlushGen() {
    std::map<int, std::vector<std::array<int, 5>>> table;
    for (int n = 5; n <= 13; ++n) {
        auto& list = table[n];
        std::array<int, 5> c{0, 1, 2, 3, 4};
        while (true) {
            list.push_back(c);
            int i = 4;
            // Position i can reach at most n - 5 + i, so this steps left past positions at their
            // limit. For n = 6, {0,1,2,3,5} stops at i = 3, which becomes 4 and resets the last to
            // 5: {0,1,2,4,5}.
            while (i >= 0 && c[i] == n - 5 + i) {
                --i;
            }
            if (i < 0) {
                break;
            }
            ++c[i];
            for (int j = i + 1; j < 5; ++j) {
                c[j] = c[j - 1] + 1;
            }
        }
    }
    return table;
}

// Keeps the order of kStraights, lowest first, and pairs each first rank with what project picks
// from the entry. kStraights is constexpr, so it is ready when the static tables call this.
template <class T, class Project>
std::vector<std::pair<Rank, T>> PerStraight(Project&& project) {
    std::vector<std::pair<Rank, T>> table;
    for (const StraightInfo& s : kStraights) {
        table.emplace_back(s.first, project(s));
    }
    return table;
}

}  // namespace

const std::vector<std::pair<std::uint64_t, bool>> ZANLogic::_dicMaskRankStraight = [] {
    std::vector<std::pair<std::uint64_t, bool>> table;
    for (const StraightInfo& s : kStraights) {
        table.emplace_back(s.rankBits, s.royal);
    }
    return table;
}();

const std::vector<std::pair<Rank, std::uint64_t>> ZANLogic::_dicMaskFullRankStraight =
    PerStraight<std::uint64_t>([](const StraightInfo& s) { return s.AllCards(); });

const std::vector<std::pair<Rank, std::array<Rank, 5>>> ZANLogic::_dicArrayIndexRankStraight =
    PerStraight<std::array<Rank, 5>>([](const StraightInfo& s) { return s.ranks; });

const std::vector<std::pair<Rank, std::array<std::uint64_t, 5>>>
    ZANLogic::_dicArrayMaskRankStraight =
        PerStraight<std::array<std::uint64_t, 5>>([](const StraightInfo& s) {
            std::array<std::uint64_t, 5> masks{};
            for (int i = 0; i < 5; ++i) {
                masks[i] = s.RankCards(i);
            }
            return masks;
        });

const std::map<int, std::vector<std::array<int, 5>>> ZANLogic::_dicFlushGen = BuildFlushGen();

const std::vector<std::uint64_t> ZANLogic::_listMaskFourOfAKind = [] {
    // The Two has the highest index, 12, but the lowest value, so it goes in first and the loop
    // adds 3 to Ace, indexes 0 to 11.
    std::vector<std::uint64_t> list{RankMask(Rank::_2)};
    for (int r = 0; r < 12; ++r) {
        list.push_back(RankMask(static_cast<Rank>(r)));
    }
    return list;
}();

ZANLogic& ZANLogic::Instance() {
    static ZANLogic instance;
    return instance;
}

void ZANLogic::Initialize() {
    Controller& controller = Controller::Instance();
    // Two lowest, Ace highest; Diamonds < Clubs < Hearts < Spade.
    controller.SetRankValue(Rank::_2, 1);
    // Gives the 3, index 0, the value 2 and the Ace, index 11, the value 13. One step more would
    // raise the Two from 1 to 14.
    for (int r = 0; r <= static_cast<int>(Rank::_Ace); ++r) {
        controller.SetRankValue(static_cast<Rank>(r), r + 2);
    }
    controller.SetSuitValue(Suit::_Hearts, 2);
    controller.SetSuitValue(Suit::_Diamonds, 0);
    controller.SetSuitValue(Suit::_Clubs, 1);
    controller.SetSuitValue(Suit::_Spade, 3);

    // A-2-3, 2-3-4, then 3-4-5 up to Q-K-A; K-A-2 is not a run.
    _dicMaskRankStraight3.clear();
    // The key has one bit per rank index: A-2-3 sets bits 11, 12 and 0, which is 6145. The table
    // was cleared above, so a repeated call does not double the runs.
    auto addRun = [&](Rank a, Rank b, Rank c) {
        const std::uint64_t key = (1ull << static_cast<int>(a)) | (1ull << static_cast<int>(b)) |
                                  (1ull << static_cast<int>(c));
        _dicMaskRankStraight3.emplace_back(key, std::array<Rank, 3>{a, b, c});
    };
    addRun(Rank::_Ace, Rank::_2, Rank::_3);
    addRun(Rank::_2, Rank::_3, Rank::_4);
    // Stops at the Queen because r + 2 is then the Ace; from the King it would make K-A-2.
    for (int r = 0; r <= static_cast<int>(Rank::_Queen); ++r) {
        addRun(static_cast<Rank>(r), static_cast<Rank>(r + 1), static_cast<Rank>(r + 2));
    }
}

bool ZANLogic::_IsStraight3(const Collection& collection) const {
    return _IsStraight3(collection.Mask());
}

bool ZANLogic::_IsStraight3(std::uint64_t mask) const {
    // The count is needed because rank bits drop duplicates: 3-4-5-5 has the same bits as 3-4-5.
    // Three cards with a pair among them leave two bits and match no run.
    if (PopCount(mask) != 3) {
        return false;
    }
    const std::uint64_t ranks = NUX::CORE::RankBits(mask);
    for (const auto& [key, run] : _dicMaskRankStraight3) {
        if (key == ranks) {
            return true;
        }
    }
    return false;
}

ZANFullCardType ZANLogic::CheckTypeFullCards(const Collection& collection) const {
    return CheckTypeFullCards(collection.Mask());
}

// Tests from the strongest hand down and returns at the first match, so the order of the tests
// matters. Four Jacks, four Queens, four Kings and an Ace fit both AllRoyal and TripleQuartet and
// come out as AllRoyal.
ZANFullCardType ZANLogic::CheckTypeFullCards(std::uint64_t m) const {
    using NUX::CORE::RanksWithAtLeast;
    if (PopCount(m) != 13) {
        return ZANFullCardType::Unknown;
    }
    const int ranks = PopCount(NUX::CORE::RankPresence(m));
    std::array<std::uint64_t, 4> suited{};
    int suits = 0;
    for (int s = 0; s < 4; ++s) {
        suited[s] = m & (kSpadeBits << s);
        suits += suited[s] != 0;
    }

    if (ranks == 13) {
        return suits == 1 ? ZANFullCardType::DragonKing : ZANFullCardType::Dragon;
    }
    constexpr std::uint64_t kRoyal = RankMask(Rank::_Jack) | RankMask(Rank::_Queen) |
                                     RankMask(Rank::_King) | RankMask(Rank::_Ace);
    if ((m & ~kRoyal) == 0) {
        return ZANFullCardType::AllRoyal;
    }
    if (suits == 3) {
        // One run of three and two straights of five, each in its own suit.
        int made = 0;
        for (std::uint64_t s : suited) {
            const int n = PopCount(s);
            made += (n == 3 && _IsStraight3(s)) || (n == 5 && StraightOfCards(s) >= 0);
        }
        // Three made suits hold 3 or 5 cards each and 13 in all, which only 3, 5 and 5 can do, so
        // the sizes need no test of their own.
        if (made == 3) {
            return ZANFullCardType::SuperStraightFlush;
        }
    }
    const bool onlyOnesAndFours =
        RanksWithAtLeast(m, 2) == RanksWithAtLeast(m, 4);  // no rank held 2 or 3 times
    // Four ranks held one or four times and 13 cards in all leave only 4, 4, 4 and 1.
    if (ranks == 4 && onlyOnesAndFours) {
        return ZANFullCardType::TripleQuartet;
    }
    constexpr std::uint64_t kBig = 0xFFFFFFFull << (4 * static_cast<int>(Rank::_8));  // 8..A
    if ((m & ~kBig) == 0) {
        return ZANFullCardType::AllBig;
    }
    constexpr std::uint64_t kSmall = 0xFFFFFull | RankMask(Rank::_2);  // 3..7 and 2
    if ((m & ~kSmall) == 0) {
        return ZANFullCardType::AllSmall;
    }
    // One suit alone cannot get here: thirteen cards of it have thirteen ranks and returned above.
    if (suits == 2) {
        const bool red = suited[static_cast<int>(Suit::_Hearts)] != 0 &&
                         suited[static_cast<int>(Suit::_Diamonds)] != 0;
        const bool black = suited[static_cast<int>(Suit::_Clubs)] != 0 &&
                           suited[static_cast<int>(Suit::_Spade)] != 0;
        if (red || black) {
            return ZANFullCardType::SingleColor;
        }
    }
    // Four groups of at least three: counts 3,3,3,3,1 or 3,3,3,4.
    const std::uint64_t pairsOrMore = RanksWithAtLeast(m, 2);
    const std::uint64_t triplesOrMore = RanksWithAtLeast(m, 3);
    if (ranks == 5) {
        // Equal masks mean no rank is held exactly twice, and the second test rules out four of a
        // rank. Counts 4, 3, 3, 2, 1 fail the first test and 4, 4, 3, 1, 1 the second.
        return pairsOrMore == triplesOrMore && RanksWithAtLeast(m, 4) == 0
                   ? ZANFullCardType::FourThirce
                   : ZANFullCardType::Unknown;
    }
    if (ranks == 4) {
        // Three in each of four ranks makes 12 cards, so one rank holds the thirteenth; 4, 4, 3, 2
        // has only three such ranks and fails.
        return PopCount(triplesOrMore) == 4 ? ZANFullCardType::FourThirce
                                            : ZANFullCardType::Unknown;
    }
    return ZANFullCardType::Unknown;
}

HandMap ZANLogic::GetAllElementsPairs(const Collection& collection) const {
    return Collect(collection.Mask(), ZANCardType::Pair,
                   [](std::uint64_t m, auto&& visit) { Enumerate::Pairs(m, visit); });
}

HandMap ZANLogic::GetAllElementsTriples(const Collection& collection) const {
    return Collect(collection.Mask(), ZANCardType::ThreeOfAKind,
                   [](std::uint64_t m, auto&& visit) { Enumerate::Triples(m, visit); });
}

HandMap ZANLogic::GetAllElementsStraight(const Collection& collection) const {
    return Collect(collection.Mask(), ZANCardType::Straight,
                   [](std::uint64_t m, auto&& visit) { Enumerate::Straights(m, visit); });
}

HandMap ZANLogic::GetAllElementsFlush(const Collection& collection) const {
    return Collect(collection.Mask(), ZANCardType::Flush,
                   [](std::uint64_t m, auto&& visit) { Enumerate::Flushes(m, visit); });
}

HandMap ZANLogic::GetAllElementsFullHouse(const Collection& collection) const {
    return Collect(collection.Mask(), ZANCardType::FullHouse,
                   [](std::uint64_t m, auto&& visit) { Enumerate::FullHouses(m, visit); });
}

HandMap ZANLogic::GetAllElementsFourOfAKind(const Collection& collection) const {
    return Collect(collection.Mask(), ZANCardType::FourOfAKind,
                   [](std::uint64_t m, auto&& visit) { Enumerate::FoursOfAKind(m, visit); });
}

HandMap ZANLogic::GetAllElementsStraightFlush(const Collection& collection) const {
    // A run from 10 to Ace visited here would be scored as StraightFlush too, not as
    // RoyalStraightFlush.
    return Collect(collection.Mask(), ZANCardType::StraightFlush,
                   [](std::uint64_t m, auto&& visit) { Enumerate::StraightFlushes(m, visit); });
}

}  // namespace NUX::TARVIO
