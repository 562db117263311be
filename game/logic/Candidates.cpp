/*
 * Proposes ways to lay out a hand, held as a mask of card bits, in back, middle and front rows,
 * and passes each to a Sink as a Stage. All runs a Ladder for every five-card kind the hand holds,
 * then the three-of-a-kind layout, and the pairs layout only when there is no three of a kind. A
 * Ladder fixes the back and searches the cards left for a middle. EverySplit skips these rules and
 * lists every 5-5-3 division. Nothing is kept between calls, and choosing among the layouts is
 * left to the sink.
 */
#include "game/logic/Candidates.h"

#include <array>
#include <utility>

#include "base/Hooks.h"
#include "core/Controller.h"
#include "core/Utils.h"
#include "game/logic/Enumerate.h"
#include "game/logic/Score.h"

namespace NUX::TARVIO::Candidates {
namespace {

using NUX::CORE::Lowest;
using NUX::CORE::PopCount;
using NUX::CORE::PopLowest;

// Enumerates the hands of a kind inside m; returns how many were visited.
template <class F>
int EnumerateKind(Kind kind, std::uint64_t m, F&& visit) {
    // Ladder relies on this count to know whether a step found anything. A kind without a case
    // below visits nothing and returns 0.
    int count = 0;
    auto counted = [&](std::uint64_t hand) {
        ++count;
        visit(hand);
    };
    switch (kind) {
        case Kind::StraightFlush:
            Enumerate::StraightFlushes(m, counted);
            break;
        case Kind::FourOfAKind:
            Enumerate::FoursOfAKind(m, counted);
            break;
        case Kind::FullHouse:
            Enumerate::FullHouses(m, counted);
            break;
        case Kind::Flush:
            Enumerate::Flushes(m, counted);
            break;
        case Kind::Straight:
            Enumerate::Straights(m, counted);
            break;
        case Kind::Triples:
            Enumerate::Triples(m, counted);
            break;
    }
    return count;
}

bool HasKind(Kind kind, std::uint64_t m) {
    bool found = false;
    // Enumerations are cheap on thirteen cards; stopping early is not worth a
    // second code path.
    EnumerateKind(kind, m, [&](std::uint64_t) { found = true; });
    return found;
}

// The middle-row ladder of each back-row kind, strongest first.
struct LadderSteps {
    // Only the first count entries are steps; the rest are value-initialised filler and must not
    // be read.
    std::array<Kind, 6> steps;
    int count;
};

// Each ladder starts at the back's own kind and goes down, so a middle found on it is never of a
// stronger kind than its back. Two hands of the same kind are not compared here.
LadderSteps LadderOf(Kind back) {
    switch (back) {
        case Kind::StraightFlush:
            return {{Kind::StraightFlush, Kind::FourOfAKind, Kind::FullHouse, Kind::Flush,
                     Kind::Straight, Kind::Triples},
                    6};
        case Kind::FourOfAKind:
            return {
                {Kind::FourOfAKind, Kind::FullHouse, Kind::Flush, Kind::Straight, Kind::Triples},
                5};
        case Kind::FullHouse:
            return {{Kind::FullHouse, Kind::Flush, Kind::Straight, Kind::Triples}, 4};
        case Kind::Flush:
            return {{Kind::Flush, Kind::Straight, Kind::Triples}, 3};
        case Kind::Straight:
            return {{Kind::Straight, Kind::Triples}, 2};
        case Kind::Triples:
            break;
    }
    return {{}, 0};
}

// Hands of one kind (pairs or triples) with their scores, in listed order.
struct Groups {
    std::array<std::uint64_t, 24> hands{};  // 18 pairs at most in 13 cards
    std::array<std::uint64_t, 24> scores{};
    std::array<bool, 24> used{};
    int count = 0;

    void Add(std::uint64_t hand) {
        // Entries beyond the arrays' size are dropped silently, which keeps the writes in bounds.
        if (count < 24) {
            hands[count] = hand;
            scores[count] = Score::Grouped(hand);
            ++count;
        }
    }
    // Index of the unused entry with the greatest (or least) score; the last
    // listed wins ties. -1 when none is left.
    int Pick(bool largest) const {
        int best = -1;
        for (int i = 0; i < count; ++i) {
            if (used[i]) {
                continue;
            }
            if (best < 0 || (largest ? scores[i] >= scores[best] : scores[i] <= scores[best])) {
                best = i;
            }
        }
        return best;
    }
    // Marks and returns the chosen entry's cards.
    std::uint64_t Take(bool largest) {
        const int i = Pick(largest);
        // With nothing left the result is 0, an empty mask, so callers can OR it into a row
        // without checking.
        if (i < 0) {
            return 0;
        }
        used[i] = true;
        return hands[i];
    }
};

Groups PairsOf(std::uint64_t m) {
    Groups g;
    Enumerate::Pairs(m, [&](std::uint64_t p) { g.Add(p); });
    return g;
}

// Cards of m sorted into descending card value; returns how many.
int DescendingCards(std::uint64_t m, std::array<std::uint64_t, 13>& out) {
    int n = 0;
    // The bound matches the size of out; further cards would be left out.
    for (; m != 0 && n < 13; m = PopLowest(m)) {
        out[n++] = Lowest(m);
    }
    SortDescending(out.data(), n);
    return n;
}

// Deals the cards not yet placed, highest card value first: the front up to
// three cards, then the middle up to five, then the back up to five.
void DealRest(std::uint64_t hand, Stage& stage) {
    std::uint64_t b = stage.back.Mask(), m = stage.middle.Mask(), f = stage.front.Mask();
    std::array<std::uint64_t, 13> cards{};
    const int n = DescendingCards(hand & ~(b | m | f), cards);
    // With one pair already in each row, seven cards remain: the highest completes the front, the
    // next three the middle and the last three the back.
    for (int i = 0; i < n; ++i) {
        if (PopCount(f) < 3) {
            f |= cards[i];
        } else if (PopCount(m) < 5) {
            m |= cards[i];
        } else if (PopCount(b) < 5) {
            b |= cards[i];
        }
    }
    stage = Stage(b, m, f);
}

// The ladder's last resort on eight cards with no three of a kind: exactly
// one arrangement, its layout chosen by the number of pairs.
void PairsStep(std::uint64_t back, std::uint64_t eight, Sink& sink) {
    Groups pairs = PairsOf(eight);
    std::uint64_t middle = 0, front = 0;
    if (pairs.count == 0) {
        std::array<std::uint64_t, 13> c{};
        DescendingCards(eight, c);
        // Counting from the highest card, the first goes to the middle with the fifth to eighth,
        // and the second to fourth make the front.
        middle = c[0] | c[4] | c[5] | c[6] | c[7];
        front = c[1] | c[2] | c[3];
    } else if (pairs.count >= 3) {
        // The pair with the greatest score goes to the front, while the middle takes two more in
        // listed order, not by score. Three pairs leave two loose cards: one brings the middle to
        // 4 + 1 = 5, the other the front to 2 + 1 = 3.
        front = pairs.Take(true);
        for (int i = 0; i < pairs.count && PopCount(middle) <= 3; ++i) {
            if (!pairs.used[i]) {
                pairs.used[i] = true;
                middle |= pairs.hands[i];
            }
        }
        std::uint64_t rest = eight & ~(front | middle);
        while (PopCount(middle) < 5 && rest != 0) {
            middle |= Lowest(rest);
            rest = PopLowest(rest);
        }
        front |= rest;
    } else if (pairs.count == 2) {
        // Here the higher-scoring pair goes to the middle. Of the four loose cards, the three with
        // the lowest bits fill it to 2 + 3 = 5 and the last completes the front.
        middle = pairs.Take(true);
        front = pairs.Take(true);
        std::uint64_t rest = eight & ~(front | middle);
        while (PopCount(middle) < 5 && rest != 0) {
            middle |= Lowest(rest);
            rest = PopLowest(rest);
        }
        front |= rest;
    } else {
        // The only pair goes to the middle. Of the other six cards the three highest make the
        // front and the three lowest fill the middle.
        middle = pairs.hands[0];
        std::array<std::uint64_t, 13> c{};
        const int n = DescendingCards(eight & ~middle, c);
        for (int i = 0; i < n; ++i) {
            (i < 3 ? front : middle) |= c[i];
        }
    }
    sink(Stage(back, middle, front));
}

}  // namespace

int CardValueOf(std::uint64_t mask) {
    // A mask that maps to no valid card index counts as 0, and the Controller is not asked about
    // it.
    const int index = NUX::CORE::Utils::MaskToIndex(mask);
    return NUX::CORE::Card::ValidIndex(index) ? NUX::CORE::Controller::Instance().CardValue(index)
                                              : 0;
}

void SortDescending(std::uint64_t* masks, int count) {
    // The robots sort a hand's cards this way thousands of times a second:
    // each card's value is looked up once, not once per comparison.
    constexpr int kLocal = 16;
    // A longer list does not fit the local table, so its cards are compared through CardValueBelow
    // instead.
    if (count > kLocal) {
        for (int i = 0; i + 1 < count; ++i) {
            for (int j = i + 1; j < count; ++j) {
                if (CardValueBelow(masks[i], masks[j])) {
                    std::swap(masks[i], masks[j]);
                }
            }
        }
        return;
    }
    std::array<int, kLocal> values{};
    for (int i = 0; i < count; ++i) {
        values[i] = CardValueOf(masks[i]);
    }
    for (int i = 0; i + 1 < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            // Masks and cached values must swap together, or later comparisons would use another
            // card's value.
            if (values[i] < values[j]) {
                std::swap(masks[i], masks[j]);
                std::swap(values[i], values[j]);
            }
        }
    }
}

// For each back hand of the given kind, the steps are tried on the remaining cards, and the first
// kind that produces anything ends the search; all its hands are offered. After a flush back, for
// example, a straight among the other cards means that no three of a kind is tried as the middle.
// PairsStep runs only when every step came up empty.
void Ladder(std::uint64_t hand, Kind back, Sink& sink) {
    const LadderSteps ladder = LadderOf(back);
    EnumerateKind(back, hand, [&](std::uint64_t b) {
        const std::uint64_t eight = hand & ~b;
        for (int s = 0; s < ladder.count; ++s) {
            int produced = 0;
            if (ladder.steps[s] == Kind::Triples) {
                produced = EnumerateKind(Kind::Triples, eight, [&](std::uint64_t t) {
                    // Three of a kind leaves five of the eight cards: the two with the lowest bits
                    // fill the middle, and the other three are the front.
                    const std::uint64_t rest = eight & ~t;
                    const std::uint64_t low2 = Lowest(rest) | Lowest(PopLowest(rest));
                    sink(Stage(b, t | low2, rest & ~low2));
                });
            } else {
                produced = EnumerateKind(ladder.steps[s], eight,
                                         [&](std::uint64_t m) { sink(Stage(b, m, eight & ~m)); });
            }
            if (produced > 0) {
                // Leaves only the visitor for this back; the enumeration goes on to the next one.
                return;
            }
        }
        PairsStep(b, eight, sink);
    });
}

// Gives the sink exactly one Stage. Triples go to the back, middle and front by falling score, and
// DealRest fills what is missing, including a whole row when Take ran out. With no triples, or
// more than three, the Stage stays as default-constructed.
void FromTriples(std::uint64_t hand, Sink& sink) {
    Groups triples;
    Enumerate::Triples(hand, [&](std::uint64_t t) { triples.Add(t); });
    Stage stage;
    if (triples.count >= 1 && triples.count <= 3) {
        const std::uint64_t b = triples.Take(true);
        const std::uint64_t m = triples.Take(true);
        const std::uint64_t f = triples.Take(true);
        stage = Stage(b, m, f);
        DealRest(hand, stage);
    }
    sink(stage);
}

namespace {

void PairsWith(std::uint64_t hand, Sink& sink, const Draw* draw) {
    Groups pairs = PairsOf(hand);
    std::uint64_t b = 0, m = 0, f = 0;
    const int n = pairs.count;
    if (n >= 5) {
        // Ranking five pairs by score from 1, the least, to 5, the front gets 5, the back 1 and 4,
        // and the middle 2 and 3. Cards of a further pair are left to DealRest.
        f = pairs.Take(true);
        b = pairs.Take(false);
        b |= pairs.Take(true);
        m = pairs.Take(false);
        m |= pairs.Take(false);
    } else if (n == 4) {
        b = pairs.Take(true);
        b |= pairs.Take(false);
        // Without a draw the choice comes from the shared Hooks::Range. A 1 splits the two
        // remaining pairs between middle and front; otherwise the middle takes both, and the front
        // gets the three highest of the five loose cards.
        const int coin = draw != nullptr ? (*draw)(0, 2) : NUX::CORE::Hooks::Range(0, 2);
        if (coin == 1) {
            m = pairs.Take(true);
            f = pairs.Take(true);
        } else {
            m = pairs.Take(true) | pairs.Take(true);
        }
    } else if (n == 3) {
        b = pairs.Take(true);
        m = pairs.Take(true);
        f = pairs.Take(true);
    } else if (n == 2) {
        b = pairs.Take(true);
        m = pairs.Take(true);
    } else if (n == 1) {
        b = pairs.Take(true);
    }
    Stage stage(b, m, f);
    // Without a pair, nothing is dealt and the sink gets a Stage with empty rows.
    if (n > 0) {
        DealRest(hand, stage);
    }
    sink(stage);
}

// Every kind present gets its own ladder, so a hand with both a flush and a straight is offered
// with either at the back. The draw is used at most once a call, for the four-pair choice.
void AllWith(std::uint64_t hand, Sink& sink, const Draw* draw) {
    for (Kind k :
         {Kind::StraightFlush, Kind::FourOfAKind, Kind::FullHouse, Kind::Flush, Kind::Straight}) {
        if (HasKind(k, hand)) {
            Ladder(hand, k, sink);
        }
    }
    FromTriples(hand, sink);
    if (!HasKind(Kind::Triples, hand)) {
        PairsWith(hand, sink, draw);
    }
}

}  // namespace

void FromPairs(std::uint64_t hand, Sink& sink) {
    PairsWith(hand, sink, nullptr);
}

void FromPairs(std::uint64_t hand, Sink& sink, const Draw& draw) {
    // The pointer is used only during this call, so a temporary Draw will do.
    PairsWith(hand, sink, &draw);
}

void All(std::uint64_t hand, Sink& sink) {
    AllWith(hand, sink, nullptr);
}

void All(std::uint64_t hand, Sink& sink, const Draw& draw) {
    AllWith(hand, sink, &draw);
}

namespace {

// Calls visit(subset) for every subset of `count` cards of the set.
template <class F>
void EverySubset(std::uint64_t set, int count, F&& visit) {
    std::array<std::uint64_t, 13> cards{};
    int n = 0;
    for (std::uint64_t x = set; x != 0 && n < 13; x = PopLowest(x)) {
        cards[static_cast<std::size_t>(n++)] = Lowest(x);
    }
    // Too few cards means no visit at all, not a smaller subset.
    if (count > n) {
        return;
    }
    // Positions of the chosen cards, in ascending order.
    std::array<int, 13> at{};
    for (int i = 0; i < count; ++i) {
        at[static_cast<std::size_t>(i)] = i;
    }
    for (;;) {
        std::uint64_t subset = 0;
        for (int i = 0; i < count; ++i) {
            subset |= cards[static_cast<std::size_t>(at[static_cast<std::size_t>(i)])];
        }
        visit(subset);
        int i = count - 1;
        // Looks for the rightmost position that can still move, position i being at its limit at n
        // - count + i. For 5 of 13 cards, {0,1,2,3,12} has its last position at the limit, so the
        // 3 becomes 4 and the last restarts just after it: {0,1,2,4,5}.
        while (i >= 0 && at[static_cast<std::size_t>(i)] == n - count + i) {
            --i;
        }
        // All positions are at their limits, as in {8,9,10,11,12}, so that was the last subset.
        if (i < 0) {
            return;
        }
        ++at[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < count; ++j) {
            at[static_cast<std::size_t>(j)] = at[static_cast<std::size_t>(j - 1)] + 1;
        }
    }
}

}  // namespace

void EverySplit(std::uint64_t hand, Sink& sink) {
    // The front is whatever the two fives leave, which is three cards only for a hand of 13.
    if (PopCount(hand) != 13) {
        return;
    }
    // There are 1287 backs and 56 middles for each, so the sink is called 72072 times.
    EverySubset(hand, 5, [&](std::uint64_t back) {
        EverySubset(hand & ~back, 5, [&](std::uint64_t middle) {
            sink(Stage(back, middle, hand & ~back & ~middle));
        });
    });
}

}  // namespace NUX::TARVIO::Candidates
