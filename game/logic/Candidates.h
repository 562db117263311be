#pragma once

#include <cstdint>

#include "base/Hooks.h"
#include "game/logic/Stage.h"

// The candidate arrangements of a thirteen-card hand, produced in list order
// by hand-written generators, one per strong back-row kind, plus one built
// around the three-of-a-kinds and one around the pairs. Candidates are passed
// to a visitor as they are produced (before the legal-order screening), so
// the robot can pick its best without building the list.
namespace NUX::TARVIO::Candidates {

// Receives each produced arrangement; the reference is valid during the call.
class Sink {
  public:
    virtual void operator()(const Stage& stage) = 0;

  protected:
    ~Sink() = default;
};

// Back-row kinds of the ladder generators, strongest first.
enum class Kind { StraightFlush, FourOfAKind, FullHouse, Flush, Straight, Triples };

// One ladder generator: every back row of the kind, each with the middle rows
// of the first kind down the ladder that the eight cards left still hold.
void Ladder(std::uint64_t hand, Kind back, Sink& sink);
// One arrangement around the three-of-a-kinds (empty unless there are 1 to 3).
void FromTriples(std::uint64_t hand, Sink& sink);
// Where the four-pair layout's 0 or 1 comes from: a uniform integer in
// [minInclusive, maxExclusive). Without one the game's shared generator
// (Hooks::Range) decides; a search on a worker thread passes its own seeded
// stream.
using Draw = NUX::CORE::Hooks::RandomRange;

// One arrangement around the pairs (empty without pairs); with four pairs it
// draws 0 or 1 to choose the layout.
void FromPairs(std::uint64_t hand, Sink& sink);
void FromPairs(std::uint64_t hand, Sink& sink, const Draw& draw);
// Everything, in list order.
void All(std::uint64_t hand, Sink& sink);
void All(std::uint64_t hand, Sink& sink, const Draw& draw);
// Every split of the hand into 5 + 5 + 3 cards, legal or not: 72,072 of
// them for thirteen cards, none for any other count. Slow; the last resort
// for the few hands whose candidates are all out of order.
void EverySplit(std::uint64_t hand, Sink& sink);

// Card value of a single-card mask; 0 for anything else.
int CardValueOf(std::uint64_t mask);
// Card a has a smaller card value than card b (single-card masks).
inline bool CardValueBelow(std::uint64_t a, std::uint64_t b) {
    return CardValueOf(a) < CardValueOf(b);
}
// Sorts card masks into descending card value: the exchange sort of the
// display order and the generators, swapping on CardValueBelow.
void SortDescending(std::uint64_t* masks, int count);

}  // namespace NUX::TARVIO::Candidates
