/*
 * Maps hand types to indices into the table's label pictures. The numbers must follow the order of
 * those pictures, and a type without a label gives kNone, which callers must check before using it
 * as an index.
 */
#include "game/table/RankLabels.h"

#include <iterator>

namespace NUX::TARVIO::RankLabels {

int OfRow(ZANCardType type, int row) {
    switch (type) {
        case ZANCardType::HighCard:
            return kHighCard;
        case ZANCardType::Pair:
            return 1;
        case ZANCardType::TwoPair:
            return 2;
        case ZANCardType::ThreeOfAKind:
            // Three of a kind gives 4 in the front row and 3 elsewhere; likewise a full house
            // gives 8 in the middle and 7 elsewhere.
            return row == 2 ? kThreeOfAKindFront : 3;
        case ZANCardType::Straight:
            return 5;
        case ZANCardType::Flush:
            return 6;
        case ZANCardType::FullHouse:
            return row == 1 ? kFullHouseMiddle : 7;
        case ZANCardType::FourOfAKind:
            return 9;
        case ZANCardType::StraightFlush:
            return 10;
        case ZANCardType::RoyalStraightFlush:
            return 11;
        case ZANCardType::Unknown:
            break;
    }
    return kNone;
}

int OfSpecialHand(ZANFullCardType type) {
    // The label follows from the place in kSpecialHands: the third entry gives 12 + 2 = 14.
    // Reordering that table therefore changes which picture is shown.
    for (std::size_t i = 0; i < std::size(kSpecialHands); ++i) {
        if (kSpecialHands[i] == type) {
            return kFirstSpecialHand + static_cast<int>(i);
        }
    }
    return kNone;
}

int OfArrangement(ZANSpecialType type) {
    switch (type) {
        case ZANSpecialType::ThreeFlush:
            return kThreeFlush;
        case ZANSpecialType::ThreeStraight:
            return kThreeStraight;
        case ZANSpecialType::Unknown:
            break;
    }
    return kNone;
}

}  // namespace NUX::TARVIO::RankLabels
