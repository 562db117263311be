#pragma once

#include <cstdint>

namespace NUX::TARVIO {

// Type of a three- or five-card row, one bit each; a higher value is stronger.
// The value names double as text keys for the rows' display names.
enum class ZANCardType : std::uint64_t {
    Unknown = 1,
    HighCard = 2,
    Pair = 4,
    TwoPair = 8,
    ThreeOfAKind = 16,
    Straight = 32,
    Flush = 64,
    FullHouse = 128,
    FourOfAKind = 256,
    StraightFlush = 512,
    RoyalStraightFlush = 1024,
};

// Special thirteen-card hands; a higher value is stronger.
enum class ZANFullCardType : std::uint64_t {
    Unknown = 1048576,
    FourThirce = 2097152,
    SingleColor = 4194304,
    AllSmall = 8388608,
    AllBig = 16777216,
    TripleQuartet = 33554432,
    SuperStraightFlush = 67108864,
    AllRoyal = 134217728,
    Dragon = 268435456,
    DragonKing = 536870912,
};

// The value name ("HighCard", "FullHouse", ...); "Unknown" for any other value.
const char* CardTypeName(ZANCardType type);
const char* FullCardTypeName(ZANFullCardType type);

// The row types from HighCard to RoyalStraightFlush, ascending.
inline constexpr ZANCardType kRowTypes[] = {
    ZANCardType::HighCard,           ZANCardType::Pair,        ZANCardType::TwoPair,
    ZANCardType::ThreeOfAKind,       ZANCardType::Straight,    ZANCardType::Flush,
    ZANCardType::FullHouse,          ZANCardType::FourOfAKind, ZANCardType::StraightFlush,
    ZANCardType::RoyalStraightFlush,
};

// The special hands from FourThirce to DragonKing, ascending.
inline constexpr ZANFullCardType kSpecialHands[] = {
    ZANFullCardType::FourThirce,    ZANFullCardType::SingleColor,
    ZANFullCardType::AllSmall,      ZANFullCardType::AllBig,
    ZANFullCardType::TripleQuartet, ZANFullCardType::SuperStraightFlush,
    ZANFullCardType::AllRoyal,      ZANFullCardType::Dragon,
    ZANFullCardType::DragonKing,
};

}  // namespace NUX::TARVIO
