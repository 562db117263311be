#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/Bits.h"
#include "game/logic/Straights.h"

// Enumeration of every hand of one kind inside a card mask, as visitors: each
// calls visit(handMask) in the order the search relies on and allocates nothing.
// Sizes outside a kind's accepted range visit nothing.
namespace NUX::TARVIO::Enumerate {

using NUX::CORE::Highest;
using NUX::CORE::kSpadeBits;
using NUX::CORE::Lowest;
using NUX::CORE::LowestBit;
using NUX::CORE::PopCount;
using NUX::CORE::PopLowest;

inline bool SizeIn(std::uint64_t m, int lo, int hi) {
    const int n = PopCount(m);
    return n >= lo && n <= hi;
}

// Every two cards of one rank: ranks ascending, pairs of a rank in
// lexicographic order of their card indexes.
template <class F>
void Pairs(std::uint64_t m, F&& visit) {
    if (!SizeIn(m, 2, 51)) {
        return;
    }
    for (std::uint64_t p = NUX::CORE::RanksWithAtLeast(m, 2); p != 0; p = PopLowest(p)) {
        const std::uint64_t group = m & (0xFull << LowestBit(p));
        for (std::uint64_t a = group; a != 0; a = PopLowest(a)) {
            const std::uint64_t low = Lowest(a);
            for (std::uint64_t b = PopLowest(a); b != 0; b = PopLowest(b)) {
                visit(low | Lowest(b));
            }
        }
    }
}

// Every three cards of one rank: ranks ascending; of four cards the sets
// leaving out the highest, then the next, down to the lowest.
template <class F>
void Triples(std::uint64_t m, F&& visit) {
    if (!SizeIn(m, 2, 51)) {
        return;
    }
    for (std::uint64_t p = NUX::CORE::RanksWithAtLeast(m, 3); p != 0; p = PopLowest(p)) {
        const std::uint64_t group = m & (0xFull << LowestBit(p));
        if (PopCount(group) == 3) {
            visit(group);
            continue;
        }
        for (int i = 3; i >= 0; --i) {
            visit(group & ~(1ull << (LowestBit(p) + i)));
        }
    }
}

// Indexes into kStraights of the straights present in m, in table order.
// Returns how many were written.
inline int PresentStraights(std::uint64_t m, std::array<int, 10>& out) {
    int count = 0;
    const std::uint64_t presence = NUX::CORE::RankPresence(m);
    const std::uint64_t rankBits = NUX::CORE::CompactRanks(presence);
    for (int i = 0; i < 10; ++i) {
        if ((kStraights[i].rankBits & rankBits) == kStraights[i].rankBits) {
            out[count++] = i;
        }
    }
    return count;
}

// Every choice of one card from each rank of a straight: straights lowest
// first; nested loops with the straight's first rank outermost, each walking
// its rank from the highest card index down.
template <class F>
void Straights(std::uint64_t m, F&& visit) {
    if (!SizeIn(m, 5, 51)) {
        return;
    }
    std::array<int, 10> present{};
    const int count = PresentStraights(m, present);
    for (int s = 0; s < count; ++s) {
        const StraightInfo& info = kStraights[present[s]];
        std::array<std::uint64_t, 5> g{};
        for (int i = 0; i < 5; ++i) {
            g[i] = m & info.RankCards(i);
        }
        for (std::uint64_t a = g[0]; a != 0; a &= ~Highest(a)) {
            const std::uint64_t ca = Highest(a);
            for (std::uint64_t b = g[1]; b != 0; b &= ~Highest(b)) {
                const std::uint64_t cb = ca | Highest(b);
                for (std::uint64_t c = g[2]; c != 0; c &= ~Highest(c)) {
                    const std::uint64_t cc = cb | Highest(c);
                    for (std::uint64_t d = g[3]; d != 0; d &= ~Highest(d)) {
                        const std::uint64_t cd = cc | Highest(d);
                        for (std::uint64_t e = g[4]; e != 0; e &= ~Highest(e)) {
                            visit(cd | Highest(e));
                        }
                    }
                }
            }
        }
    }
}

// Suits in the order they first occur walking the cards by ascending index.
// Returns how many suits are present.
inline int SuitsFirstSeen(std::uint64_t m, std::array<int, 4>& out) {
    int count = 0;
    unsigned seen = 0;
    for (; m != 0 && count < 4; m = PopLowest(m)) {
        const int s = LowestBit(m) & 3;
        if (!(seen >> s & 1u)) {
            seen |= 1u << s;
            out[count++] = s;
        }
    }
    return count;
}

// All 5-subsets of n positions (5 <= n <= 13) in lexicographic order, as
// position masks.
const std::vector<std::uint16_t>& FiveOf(int n);

// Every five cards of one suit: suits first-seen; within a suit the
// lexicographic list of position sets walked from last to first, so the
// five highest cards come first.
template <class F>
void Flushes(std::uint64_t m, F&& visit) {
    if (!SizeIn(m, 5, 51)) {
        return;
    }
    std::array<int, 4> suits{};
    const int count = SuitsFirstSeen(m, suits);
    for (int i = 0; i < count; ++i) {
        const std::uint64_t suited = m & (kSpadeBits << suits[i]);
        const int n = PopCount(suited);
        if (n < 5) {
            continue;
        }
        std::array<std::uint64_t, 13> cards{};
        int k = 0;
        for (std::uint64_t x = suited; x != 0; x = PopLowest(x)) {
            cards[k++] = Lowest(x);
        }
        const std::vector<std::uint16_t>& combos = FiveOf(n);
        for (auto it = combos.rbegin(); it != combos.rend(); ++it) {
            std::uint64_t hand = 0;
            for (unsigned pos = *it; pos != 0; pos &= pos - 1) {
                hand |= cards[LowestBit(pos)];
            }
            visit(hand);
        }
    }
}

// Every listed triple with every listed pair it does not overlap.
template <class F>
void FullHouses(std::uint64_t m, F&& visit) {
    if (!SizeIn(m, 2, 51)) {
        return;
    }
    std::array<std::uint64_t, 78> pairs{};  // 13 ranks x 6 pairs at most
    int pairCount = 0;
    Pairs(m, [&](std::uint64_t p) {
        if (pairCount < 78) {
            pairs[pairCount++] = p;
        }
    });
    if (pairCount == 0) {
        return;
    }
    Triples(m, [&](std::uint64_t t) {
        for (int i = 0; i < pairCount; ++i) {
            if ((pairs[i] & t) == 0) {
                visit(t | pairs[i]);
            }
        }
    });
}

// Every complete rank of four (Two first, then Three up to Ace) with every
// other card, ascending.
template <class F>
void FoursOfAKind(std::uint64_t m, F&& visit) {
    if (!SizeIn(m, 4, 51)) {
        return;
    }
    static constexpr int kOrder[13] = {12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (int r : kOrder) {
        const std::uint64_t quad = 0xFull << (4 * r);
        if ((m & quad) != quad) {
            continue;
        }
        for (std::uint64_t x = m & ~quad; x != 0; x = PopLowest(x)) {
            visit(quad | Lowest(x));
        }
    }
}

// Every straight whose five cards share a suit: suits first-seen, straights
// lowest first.
template <class F>
void StraightFlushes(std::uint64_t m, F&& visit) {
    if (!SizeIn(m, 5, 51)) {
        return;
    }
    std::array<int, 10> present{};
    const int straightCount = PresentStraights(m, present);
    if (straightCount == 0) {
        return;
    }
    std::array<int, 4> suits{};
    const int suitCount = SuitsFirstSeen(m, suits);
    for (int i = 0; i < suitCount; ++i) {
        const std::uint64_t suited = m & (kSpadeBits << suits[i]);
        if (PopCount(suited) < 5) {
            continue;
        }
        for (int s = 0; s < straightCount; ++s) {
            const std::uint64_t hand = suited & kStraights[present[s]].AllCards();
            if (PopCount(hand) == 5) {
                visit(hand);
            }
        }
    }
}

}  // namespace NUX::TARVIO::Enumerate
