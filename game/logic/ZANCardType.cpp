/*
 * Turns the two type enums into text through one switch each. The returned pointers are string
 * literals, so they stay valid for the whole run and must not be freed. Neither switch has a
 * default: the Unknown value and any number that is not an enumerator leave the switch and reach
 * the last return.
 */
#include "game/logic/ZANCardType.h"

namespace NUX::TARVIO {

// A value with two type bits set, such as 6 for HighCard and Pair together, matches no case and
// gives "Unknown".
const char* CardTypeName(ZANCardType type) {
    switch (type) {
        case ZANCardType::HighCard:
            return "HighCard";
        case ZANCardType::Pair:
            return "Pair";
        case ZANCardType::TwoPair:
            return "TwoPair";
        case ZANCardType::ThreeOfAKind:
            return "ThreeOfAKind";
        case ZANCardType::Straight:
            return "Straight";
        case ZANCardType::Flush:
            return "Flush";
        case ZANCardType::FullHouse:
            return "FullHouse";
        case ZANCardType::FourOfAKind:
            return "FourOfAKind";
        case ZANCardType::StraightFlush:
            return "StraightFlush";
        case ZANCardType::RoyalStraightFlush:
            return "RoyalStraightFlush";
        case ZANCardType::Unknown:
            break;
    }
    return "Unknown";
}

const char* FullCardTypeName(ZANFullCardType type) {
    // Without a default, a compiler can warn when a new enumerator has no case here.
    switch (type) {
        case ZANFullCardType::FourThirce:
            return "FourThirce";
        case ZANFullCardType::SingleColor:
            return "SingleColor";
        case ZANFullCardType::AllSmall:
            return "AllSmall";
        case ZANFullCardType::AllBig:
            return "AllBig";
        case ZANFullCardType::TripleQuartet:
            return "TripleQuartet";
        case ZANFullCardType::SuperStraightFlush:
            return "SuperStraightFlush";
        case ZANFullCardType::AllRoyal:
            return "AllRoyal";
        case ZANFullCardType::Dragon:
            return "Dragon";
        case ZANFullCardType::DragonKing:
            return "DragonKing";
        case ZANFullCardType::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace NUX::TARVIO
