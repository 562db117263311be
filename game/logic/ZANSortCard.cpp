/*
 * Reorders the cards of a three- or five-card row for display. Both _SortCard forms meet in the
 * mask one, which classifies the row and picks one helper by its type. The helpers for grouped
 * hands follow one path: join the list into a single mask, cut out the made group, order group and
 * kickers, and write the result over the caller's list. Card value decides between ranks, and suit
 * display value then orders the cards inside a group. The mask form leaves lists of other sizes as
 * they are.
 */
#include "game/logic/ZANSortCard.h"

#include <utility>

#include "base/Bits.h"
#include "base/Instance.h"
#include "core/Collection.h"
#include "game/logic/Candidates.h"
#include "game/logic/Classify.h"
#include "game/logic/Enumerate.h"

namespace NUX::TARVIO {
namespace {

using NUX::CORE::Collection;

// Suit display value by suit index: Spade 4, Clubs 2, Diamonds 1, Hearts 3.
int SuitDisplay(std::uint64_t mask) {
    static constexpr int kTable[4] = {4, 2, 1, 3};
    // The low two bits of a card index are its suit: index 7 gives 7 & 3 = 3, Hearts, display
    // value 3. An empty mask has no lowest bit and gets 0, below every suit.
    return mask == 0 ? 0 : kTable[NUX::CORE::LowestBit(mask) & 3];
}

std::uint64_t Union(const std::vector<std::uint64_t>& vs) {
    std::uint64_t m = 0;
    for (std::uint64_t v : vs) {
        m |= v;
    }
    return m;
}

// The cards of a mask as single-card masks, ascending index.
std::vector<std::uint64_t> Split(std::uint64_t m) {
    return Collection(m).GetCardsMask();
}

// Cards of the group in the given order, followed by the others in theirs.
std::vector<std::uint64_t> Concat(std::vector<std::uint64_t> group,
                                  const std::vector<std::uint64_t>& rest) {
    group.insert(group.end(), rest.begin(), rest.end());
    return group;
}

std::uint64_t PairedCards(std::uint64_t m) {
    std::uint64_t group = 0;
    // Pairs that share cards merge in the union; _SortFourOfAKind depends on that to get its whole
    // group.
    Enumerate::Pairs(m, [&](std::uint64_t p) { group |= p; });
    return group;
}

std::uint64_t TripledCards(std::uint64_t m) {
    std::uint64_t group = 0;
    // Unlike PairedCards, this leaves out the pair of a full house, which is how _SortFullHouse
    // tells its two groups apart.
    Enumerate::Triples(m, [&](std::uint64_t t) { group |= t; });
    return group;
}

// Writes the result over the caller's list, position by position.
void WriteOver(std::vector<std::uint64_t>& vs, const std::vector<std::uint64_t>& result) {
    // A card listed twice appears once in the result, which is then shorter than the list; the
    // loop stops there and leaves the remaining entries alone.
    for (std::size_t i = 0; i < vs.size() && i < result.size(); ++i) {
        vs[i] = result[i];
    }
}

}  // namespace

ZANSortCard* ZANSortCard::instance = nullptr;

ZANSortCard::~ZANSortCard() {
    if (registered_) {
        NUX::CORE::ReleaseInstance(instance, this);
    }
}

void ZANSortCard::_MakeInstance() {
    registered_ = NUX::CORE::ClaimInstance(instance, this);
}

void ZANSortCard::_SortCard(std::vector<int>& listIndex) const {
    std::uint64_t m = 0;
    for (int i : listIndex) {
        // Shifting by a negative count or by 64 and more is undefined, so indexes outside the deck
        // are skipped first.
        if (i >= 0 && i < NUX::CORE::kCardCount) {
            m |= 1ull << i;
        }
    }
    // Split returns ascending indexes, the input order the mask form expects, so the caller's
    // order has no effect: {30, 5, 17} goes on as 5, 17, 30.
    std::vector<std::uint64_t> masks = Split(m);
    _SortCard(masks);
    for (std::size_t i = 0; i < masks.size() && i < listIndex.size(); ++i) {
        listIndex[i] = NUX::CORE::LowestBit(masks[i]);
    }
}

void ZANSortCard::_SortCard(std::vector<std::uint64_t>& listMask) const {
    const std::uint64_t m = Union(listMask);
    if (listMask.size() == 5) {
        switch (RowType5(m)) {
            case ZANCardType::HighCard:
            case ZANCardType::Flush:
                _SwapSortDecrease(listMask);
                break;
            case ZANCardType::Pair:
                _SortOnePairs(listMask);
                break;
            case ZANCardType::TwoPair:
                _SortTwoPairs(listMask);
                break;
            case ZANCardType::ThreeOfAKind:
                _SortThreeOfAKind(listMask);
                break;
            case ZANCardType::Straight:
            case ZANCardType::StraightFlush:
                _SortStraightFlush(listMask);
                break;
            case ZANCardType::FullHouse:
                _SortFullHouse(listMask);
                break;
            case ZANCardType::FourOfAKind:
                _SortFourOfAKind(listMask);
                break;
            default:
                break;  // Unknown and the royal straight flush keep their order
        }
    } else if (listMask.size() == 3) {
        switch (RowType3(m)) {
            case ZANCardType::HighCard:
                _SwapSortDecrease(listMask);
                break;
            case ZANCardType::Pair:
                _SortOnePairs(listMask);
                break;
            case ZANCardType::ThreeOfAKind:
                _SortThreeOfAKind(listMask);
                break;
            default:
                break;
        }
    }
}

bool ZANSortCard::_CompareCard(std::uint64_t A, std::uint64_t B) {
    return Candidates::CardValueBelow(A, B);
}

void ZANSortCard::_SwapSortDecrease(std::vector<std::uint64_t>& vs) {
    Candidates::SortDescending(vs.data(), static_cast<int>(vs.size()));
}

void ZANSortCard::_SwapSortIncrease(std::vector<std::uint64_t>& vs) {
    for (std::size_t i = 0; i + 1 < vs.size(); ++i) {
        for (std::size_t j = i + 1; j < vs.size(); ++j) {
            if (!_CompareCard(vs[i], vs[j])) {
                std::swap(vs[i], vs[j]);
            }
        }
    }
}

void ZANSortCard::_SortSuit(std::vector<std::uint64_t>& vs, int l, int r) {
    const int end = std::min(r, static_cast<int>(vs.size()));
    for (int i = std::max(l, 0); i < end; ++i) {
        // The inner loop covers the whole range, not just what follows i, and that is what makes
        // the order descending. Display values 1, 3, 4 stay so after the first pass, become 3, 1,
        // 4 after the second and 4, 3, 1 after the third. Starting k at i + 1 would sort
        // ascending.
        for (int k = std::max(l, 0); k < end; ++k) {
            if (SuitDisplay(vs[k]) < SuitDisplay(vs[i])) {
                std::swap(vs[i], vs[k]);
            }
        }
    }
}

void ZANSortCard::_SortStraightFlush(std::vector<std::uint64_t>& vs) {
    constexpr std::uint64_t kAces = NUX::CORE::RankMask(NUX::CORE::Rank::_Ace);
    constexpr std::uint64_t kKings = NUX::CORE::RankMask(NUX::CORE::Rank::_King);
    const std::uint64_t m = Union(vs);
    std::vector<std::uint64_t> others = Split(m & ~kAces);
    _SwapSortIncrease(others);
    const std::vector<std::uint64_t> aces = Split(m & kAces);
    std::vector<std::uint64_t> result;
    // The king decides where the ace goes: 10-J-Q-K-A puts it last, while A-2-3-4-5 has no king
    // and puts it first. Aces are taken out before the sort, so their card value has no say.
    // Without an ace both branches give the same list.
    if ((m & ~kAces & kKings) != 0) {
        result = Concat(others, aces);
    } else {
        result = Concat(aces, others);
    }
    WriteOver(vs, result);
}

void ZANSortCard::_SortFourOfAKind(std::vector<std::uint64_t>& vs) {
    const std::uint64_t m = Union(vs);
    const std::uint64_t group = PairedCards(m);
    std::vector<std::uint64_t> four = Split(group);
    _SwapSortIncrease(four);
    // Five cards leave one kicker outside the group, so it needs no sorting and lands at position
    // 4, beyond the suit sort.
    std::vector<std::uint64_t> result = Concat(four, Split(m & ~group));
    _SortSuit(result, 0, 4);
    WriteOver(vs, result);
}

void ZANSortCard::_SortFullHouse(std::vector<std::uint64_t>& vs) {
    const std::uint64_t m = Union(vs);
    const std::uint64_t group = TripledCards(m);
    std::vector<std::uint64_t> three = Split(group);
    _SwapSortDecrease(three);
    // The triple fills positions 0 to 2 and the pair 3 and 4, so 4-4-9-9-9 becomes 9-9-9-4-4, and
    // each part gets its own suit sort.
    std::vector<std::uint64_t> result = Concat(three, Split(m & ~group));
    _SortSuit(result, 0, 3);
    _SortSuit(result, 3, 5);
    WriteOver(vs, result);
}

void ZANSortCard::_SortThreeOfAKind(std::vector<std::uint64_t>& vs) {
    const std::uint64_t m = Union(vs);
    const std::uint64_t group = TripledCards(m);
    std::vector<std::uint64_t> rest = Split(m & ~group);
    _SwapSortDecrease(rest);
    // The triple leads even when a kicker is higher, as in 5-5-5-K-9; in a three-card row the rest
    // is empty.
    std::vector<std::uint64_t> result = Concat(Split(group), rest);
    _SortSuit(result, 0, 3);
    WriteOver(vs, result);
}

void ZANSortCard::_SortTwoPairs(std::vector<std::uint64_t>& vs) {
    const std::uint64_t m = Union(vs);
    const std::uint64_t group = PairedCards(m);
    std::vector<std::uint64_t> pairs = Split(group);
    // The sort by value has to come first: it brings the higher pair to positions 0 and 1 and the
    // lower to 2 and 3. A suit sort over all four would mix the ranks.
    _SwapSortDecrease(pairs);
    _SortSuit(pairs, 0, 2);
    _SortSuit(pairs, 2, 4);
    WriteOver(vs, Concat(pairs, Split(m & ~group)));
}

void ZANSortCard::_SortOnePairs(std::vector<std::uint64_t>& vs) {
    const std::uint64_t m = Union(vs);
    const std::uint64_t group = PairedCards(m);
    std::vector<std::uint64_t> rest = Split(m & ~group);
    _SwapSortDecrease(rest);
    std::vector<std::uint64_t> result = Concat(Split(group), rest);
    // Stopping at 2 keeps the kickers in descending order: 9-9-K-7-4 changes only within the
    // nines.
    _SortSuit(result, 0, 2);
    WriteOver(vs, result);
}

}  // namespace NUX::TARVIO
