#pragma once

#include "game/logic/Stage.h"
#include "game/logic/ZANGameLogic.h"
#include "game/logic/ZANSpecialType.h"

namespace NUX::TARVIO {

// The special arrangement three rows form: ThreeFlush when the back and the
// middle row each hold a flush and the front row is of one suit; else
// ThreeStraight when both hold a straight and the front row is a run with the
// Ace low; else Unknown. The panel and the showdown ask the same question.
ZANSpecialType SpecialArrangement(const Stage& rows, const ZANGameLogic& logic);

}  // namespace NUX::TARVIO
