#pragma once

#include "game/logic/Stage.h"
#include "game/logic/ZANGameLogic.h"
#include "game/logic/ZANSpecialType.h"

namespace NUX::TARVIO {

// What a row brings to a special arrangement: a back or middle row that
// holds a flush or a straight, a front row of one suit or a run with the Ace
// low. Worked out once per row by a search that combines rows many times.
struct ArrangementFacts {
    bool flush = false;
    bool straight = false;
};

// Facts of a back or middle row: it holds a flush, a straight.
ArrangementFacts FiveCardFacts(const Collection& row);
// Facts of a front row: CheckFlush3 is Flush, CheckStraight3 is Straight.
ArrangementFacts FrontFacts(const Collection& row, const ZANGameLogic& logic);

// ThreeFlush when the back and the middle row each hold a flush and the
// front row is of one suit; else ThreeStraight when both hold a straight and
// the front row is a run with the Ace low; else Unknown.
ZANSpecialType SpecialArrangementOf(ArrangementFacts back, ArrangementFacts middle,
                                    ArrangementFacts front);

// The special arrangement three rows form. The panel and the showdown ask the
// same question.
ZANSpecialType SpecialArrangement(const Stage& rows, const ZANGameLogic& logic);

}  // namespace NUX::TARVIO
