#pragma once

#include <cstdint>

#include "game/logic/ZANCardType.h"

// Hand scores on raw card masks. Card value v = 4 * rank value + suit value,
// as installed in the Controller; every score is a sum over the cards.
namespace NUX::TARVIO::Score {

// Sum of 2^v: compares the best card present in only one of two sets.
std::uint64_t HighCard(std::uint64_t m);
// Sum of v.
std::uint64_t Plain(std::uint64_t m);
// 2^v for cards whose rank occurs at least twice, v for the others.
std::uint64_t Grouped(std::uint64_t m);
// High-card score, the Aces dropped when a Five is present (A-2-3-4-5 is lowest).
std::uint64_t Straight(std::uint64_t m);
// Triple as bits plus the pair's plain values; 0 unless five cards of two ranks.
std::uint64_t FullHouse(std::uint64_t m);
// Quad as bits plus the single's plain value; 0 unless five cards of two ranks.
std::uint64_t FourOfAKind(std::uint64_t m);
// Score of a row of the given type.
std::uint64_t OfType(std::uint64_t m, ZANCardType type);

}  // namespace NUX::TARVIO::Score
