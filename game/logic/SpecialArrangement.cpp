#include "game/logic/SpecialArrangement.h"

#include "game/logic/Enumerate.h"

namespace NUX::TARVIO {
namespace {

bool HoldsFlush(const Collection& row) {
    bool any = false;
    Enumerate::Flushes(row.Mask(), [&](std::uint64_t) { any = true; });
    return any;
}

bool HoldsStraight(const Collection& row) {
    bool any = false;
    Enumerate::Straights(row.Mask(), [&](std::uint64_t) { any = true; });
    return any;
}

}  // namespace

ZANSpecialType SpecialArrangement(const Stage& rows, const ZANGameLogic& logic) {
    if (HoldsFlush(rows.back) && HoldsFlush(rows.middle) &&
        logic.CheckFlush3(rows.front) == ZANCardType::Flush) {
        return ZANSpecialType::ThreeFlush;
    }
    if (HoldsStraight(rows.back) && HoldsStraight(rows.middle) &&
        logic.CheckStraight3(rows.front) == ZANCardType::Straight) {
        return ZANSpecialType::ThreeStraight;
    }
    return ZANSpecialType::Unknown;
}

}  // namespace NUX::TARVIO
