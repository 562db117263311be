/*
 * Looks up the points of a won row or a special hand in fixed tables. The three stage methods
 * classify the row themselves and score it for one position, so the caller has to pick the method
 * that matches where the row was played. The special-hand methods work from a type, either
 * classified here from the cards or given by the caller. The lookups use no object state.
 */
#include "game/logic/ZANScoreCard.h"

#include "base/Instance.h"
#include "game/logic/Classify.h"
#include "game/logic/ZANLogic.h"

namespace NUX::TARVIO {

ZANScoreCard* ZANScoreCard::instance = nullptr;

ZANScoreCard::~ZANScoreCard() {
    // An object that never registered leaves the pointer alone, so destroying it does not disturb
    // the registered one.
    if (registered_) {
        NUX::CORE::ReleaseInstance(instance, this);
    }
}

void ZANScoreCard::_MakeInstance() {
    registered_ = NUX::CORE::ClaimInstance(instance, this);
}

int ZANScoreCard::_GetScoreCardStageBack(const Collection& collection) const {
    switch (RowType5(collection.Mask())) {
        case ZANCardType::RoyalStraightFlush:
            return 10;
        case ZANCardType::StraightFlush:
            return 5;
        case ZANCardType::FourOfAKind:
            return 4;
        // A full house gets no bonus in this position: it scores 1 here but 2 in the middle.
        default:
            return 1;
    }
}

int ZANScoreCard::_GetScoreCardStageMiddle(const Collection& collection) const {
    switch (RowType5(collection.Mask())) {
        case ZANCardType::RoyalStraightFlush:
            return 20;
        case ZANCardType::StraightFlush:
            return 10;
        case ZANCardType::FourOfAKind:
            return 8;
        case ZANCardType::FullHouse:
            return 2;
        // Whatever is not listed, Unknown included, still scores 1, so the result does not show
        // that the row was valid.
        default:
            return 1;
    }
}

int ZANScoreCard::_GetScoreCardStageFront(const Collection& collection) const {
    return RowType3(collection.Mask()) == ZANCardType::ThreeOfAKind ? 3 : 1;
}

int ZANScoreCard::_GetScoreCardFullType(const Collection& collection) const {
    return _GetScoreCardFullType(ZANLogic::Instance().CheckTypeFullCards(collection));
}

int ZANScoreCard::_GetScoreCardFullType(ZANFullCardType type) const {
    switch (type) {
        case ZANFullCardType::FourThirce:
            return 6;
        case ZANFullCardType::SingleColor:
        case ZANFullCardType::AllSmall:
        case ZANFullCardType::AllBig:
            return 12;
        case ZANFullCardType::TripleQuartet:
            return 15;
        case ZANFullCardType::SuperStraightFlush:
        case ZANFullCardType::AllRoyal:
            return 18;
        case ZANFullCardType::Dragon:
            return 36;
        case ZANFullCardType::DragonKing:
            return 72;
        // Unknown leaves the switch and shares the 0 below with values that have no case.
        case ZANFullCardType::Unknown:
            break;
    }
    return 0;
}

int ZANScoreCard::_GetScoreCardFullType(ZANSpecialType type) const {
    return type == ZANSpecialType::ThreeStraight || type == ZANSpecialType::ThreeFlush ? 6 : 0;
}

}  // namespace NUX::TARVIO
