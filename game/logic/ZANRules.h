#pragma once

#include <cstdint>

#include "core/Rules.h"
#include "game/logic/ZANCardType.h"

namespace NUX::TARVIO {

using NUX::CORE::Collection;

// Orders rows: different types by the type relation, equal types by score.
class ZANRules : public NUX::CORE::Rules {
  public:
    static ZANRules& Instance();

    // Rebuilds the relation: every type beats or equals itself and every
    // weaker type, for row types and for special hands.
    void Initialize() override;
    // Row lhs beats or ties row rhs; false when either is not a 3- or 5-card row.
    bool IsLhsBiggerThanRhs(const Collection& lhs, const Collection& rhs) override;
    // Row lhs is strictly below row rhs; false when either is not a 3- or 5-card row.
    bool IsLhsSmallerThanRhs(const Collection& lhs, const Collection& rhs) override;

    // Mask forms of the two row questions, for the search's hot path.
    bool IsBigger(std::uint64_t lhs, std::uint64_t rhs) const;
    bool IsSmaller(std::uint64_t lhs, std::uint64_t rhs) const;
    // IsSmaller with both rows already classified.
    bool IsSmallerTyped(std::uint64_t lhs, ZANCardType a, std::uint64_t rhs, ZANCardType b) const;
    // IsSmaller with both rows already classified and scored (sa, sb): the
    // one form of the question; the scores matter only when the types tie.
    // Inline: the robot's search asks it three times per candidate.
    bool IsSmallerScored(ZANCardType a, std::uint64_t sa, ZANCardType b, std::uint64_t sb) const {
        if (a == ZANCardType::Unknown || b == ZANCardType::Unknown) {
            return false;
        }
        if (a == b) {
            return sa < sb;
        }
        return IsLhsSmallerThanRhs(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
    }

    using Rules::IsLhsBiggerThanRhs;
    using Rules::IsLhsSmallerThanRhs;

  private:
    ZANRules() = default;
};

}  // namespace NUX::TARVIO
