/*
 * Decides which of two rows is stronger in two steps: each mask is classified, then rows of
 * different types are settled by the stored relation and rows of the same type by score.
 * Initialize fills that relation, so it has to run before rows of different types are compared.
 */
#include "game/logic/ZANRules.h"

#include "game/logic/Classify.h"
#include "game/logic/Score.h"

namespace NUX::TARVIO {

ZANRules& ZANRules::Instance() {
    static ZANRules instance;
    return instance;
}

void ZANRules::Initialize() {
    Reset();
    for (std::size_t x = 0; x < std::size(kRowTypes); ++x) {
        for (std::size_t y = 0; y <= x; ++y) {
            // The first argument is the stronger type, so the list has to run from weakest to
            // strongest: x = 2 records entry 2 over entries 0, 1 and itself.
            AddBiggerSmaller(static_cast<std::uint64_t>(kRowTypes[x]),
                             static_cast<std::uint64_t>(kRowTypes[y]));
        }
    }
    for (std::size_t x = 0; x < std::size(kSpecialHands); ++x) {
        for (std::size_t y = 0; y <= x; ++y) {
            AddBiggerSmaller(static_cast<std::uint64_t>(kSpecialHands[x]),
                             static_cast<std::uint64_t>(kSpecialHands[y]));
        }
    }
}

bool ZANRules::IsBigger(std::uint64_t lhs, std::uint64_t rhs) const {
    const ZANCardType a = RowType(lhs);
    const ZANCardType b = RowType(rhs);
    if (a == ZANCardType::Unknown || b == ZANCardType::Unknown) {
        return false;
    }
    if (a == b) {
        // Equal scores count as bigger, so a tie is true in both directions, while IsSmaller is
        // false in both.
        return Score::OfType(lhs, a) >= Score::OfType(rhs, a);
    }
    return IsLhsBiggerThanRhs(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
}

bool ZANRules::IsSmaller(std::uint64_t lhs, std::uint64_t rhs) const {
    return IsSmallerTyped(lhs, RowType(lhs), rhs, RowType(rhs));
}

bool ZANRules::IsSmallerTyped(std::uint64_t lhs, ZANCardType a, std::uint64_t rhs,
                              ZANCardType b) const {
    // Scored only when the types tie: otherwise the relation alone decides.
    const bool tie = a == b && a != ZANCardType::Unknown;
    // The zeros are never compared: differing types go to the relation, and two Unknown types
    // return false first.
    return IsSmallerScored(a, tie ? Score::OfType(lhs, a) : 0, b, tie ? Score::OfType(rhs, b) : 0);
}

bool ZANRules::IsLhsBiggerThanRhs(const Collection& lhs, const Collection& rhs) {
    return IsBigger(lhs.Mask(), rhs.Mask());
}

bool ZANRules::IsLhsSmallerThanRhs(const Collection& lhs, const Collection& rhs) {
    return IsSmaller(lhs.Mask(), rhs.Mask());
}

}  // namespace NUX::TARVIO
