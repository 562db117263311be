#pragma once

#include <cstdint>

#include "core/Collection.h"
#include "game/logic/ZANCardType.h"

namespace NUX::TARVIO {

using NUX::CORE::Collection;

// Scores of rows and of whole thirteen-card hands. Rows of one type are
// ordered by these numbers; they depend only on the cards and the card values
// installed at start-up.
class ZANUtils {
  public:
    // Score of a row of the given type.
    static std::uint64_t CalcalationScore(const Collection& collection, ZANCardType type);
    // Score of a thirteen-card special hand: its high-card score, 0 for Unknown.
    static std::uint64_t CalcalationScoreFullCard(const Collection& collection,
                                                  ZANFullCardType type);

  private:
    static std::uint64_t CalcalationScoreSingleCard(const Collection& collection);
    static std::uint64_t CalcalationScoreSingleCardNoneMask(const Collection& collection);
    static std::uint64_t CalcalationScoreSingleCardEx(const Collection& collection);
    static std::uint64_t CalcalationScoreStraight(const Collection& collection);
    static std::uint64_t CalcalationScoreFullHouse(const Collection& collection);
    static std::uint64_t CalcalationScoreFourOfAKind(const Collection& collection);
    static std::uint64_t CalcalationScorePairs(const Collection& collection);
    static std::uint64_t CalcalationScoreTriples(const Collection& collection);
    static std::uint64_t CalcalationScoreFlush(const Collection& collection);
    static std::uint64_t CalcalationScoreStraightFlush(const Collection& collection);
};

}  // namespace NUX::TARVIO
