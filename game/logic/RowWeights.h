#pragma once

#include <cstdint>

#include "game/logic/ZANCardType.h"

// How attractive a row is to a robot, by its type and position. Weights and
// their sums are single-precision floats, added in back, middle, front order.
namespace NUX::TARVIO::RowWeights {

// Table weight of a type (_DictCardTypeRare); the royal straight flush weighs
// like a straight flush, anything unlisted 0.
float Rare(ZANCardType type);

// Back row: straights and straight flushes count triple with a King and an
// Ace, double with only an Ace.
float Back(std::uint64_t back, ZANCardType type);
// Middle row: full house and stronger count triple; straights as in the back.
float Middle(std::uint64_t middle, ZANCardType type);
// Front row: three of a kind 1000; a pair x7 with a J, Q, K or A, else x3.
float Front(std::uint64_t front, ZANCardType type);

// Exactly two cards of the set are Kings or Aces.
bool ContainKingAndAce(std::uint64_t cards);
// Any card of the set is an Ace.
bool ContainAce(std::uint64_t cards);
// With every listed three of a kind removed, a J, Q, K or A is left.
bool CheckRankPairs(std::uint64_t cards);

}  // namespace NUX::TARVIO::RowWeights
