/*
 * Reduces each row to two flags and lets SpecialArrangementOf judge the flags alone, so no cards
 * are looked at again when rows are recombined.
 */
#include "game/logic/SpecialArrangement.h"

#include "game/logic/Enumerate.h"

namespace NUX::TARVIO {

ArrangementFacts FiveCardFacts(const Collection& row) {
    ArrangementFacts facts;
    // The callback only raises the flag and ignores the hand it is given; a row where nothing is
    // found keeps false.
    Enumerate::Flushes(row.Mask(), [&](std::uint64_t) { facts.flush = true; });
    Enumerate::Straights(row.Mask(), [&](std::uint64_t) { facts.straight = true; });
    return facts;
}

ArrangementFacts FrontFacts(const Collection& row, const ZANGameLogic& logic) {
    return {logic.CheckFlush3(row) == ZANCardType::Flush,
            logic.CheckStraight3(row) == ZANCardType::Straight};
}

ZANSpecialType SpecialArrangementOf(ArrangementFacts back, ArrangementFacts middle,
                                    ArrangementFacts front) {
    // Flush is asked first, so three rows that are both flush and straight count as ThreeFlush.
    if (back.flush && middle.flush && front.flush) {
        return ZANSpecialType::ThreeFlush;
    }
    if (back.straight && middle.straight && front.straight) {
        return ZANSpecialType::ThreeStraight;
    }
    return ZANSpecialType::Unknown;
}

ZANSpecialType SpecialArrangement(const Stage& rows, const ZANGameLogic& logic) {
    return SpecialArrangementOf(FiveCardFacts(rows.back), FiveCardFacts(rows.middle),
                                FrontFacts(rows.front, logic));
}

}  // namespace NUX::TARVIO
