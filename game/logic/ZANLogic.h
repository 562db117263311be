#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/Collection.h"
#include "core/Logic.h"
#include "game/logic/Classify.h"
#include "game/logic/HandMap.h"
#include "game/logic/ZANCardType.h"

namespace NUX::TARVIO {

using NUX::CORE::Collection;
using NUX::CORE::Rank;

// Names the type of a row and of a thirteen-card hand, lists every hand of a
// kind inside a set, and installs the game's card values at start-up.
class ZANLogic : public NUX::CORE::Logic {
  public:
    static ZANLogic& Instance();

    // Installs rank and suit values into the Controller and builds the
    // three-card run table. Run once at start-up, before any scoring.
    void Initialize() override;

    // Inline: the search classifies rows in its inner loops.
    ZANCardType CheckType(const Collection& collection) const { return RowType(collection.Mask()); }
    ZANCardType CheckType3(const Collection& collection) const {
        return RowType3(collection.Mask());
    }
    ZANCardType CheckType5(const Collection& collection) const {
        return RowType5(collection.Mask());
    }
    // The three cards form a run (A-2-3 up to Q-K-A); false before Initialize.
    bool _IsStraight3(const Collection& collection) const;
    bool _IsStraight3(std::uint64_t mask) const;
    ZANFullCardType CheckTypeFullCards(const Collection& collection) const;
    ZANFullCardType CheckTypeFullCards(std::uint64_t mask) const;

    HandMap GetAllElementsPairs(const Collection& collection) const;
    HandMap GetAllElementsTriples(const Collection& collection) const;
    HandMap GetAllElementsStraight(const Collection& collection) const;
    HandMap GetAllElementsFlush(const Collection& collection) const;
    HandMap GetAllElementsFullHouse(const Collection& collection) const;
    HandMap GetAllElementsFourOfAKind(const Collection& collection) const;
    HandMap GetAllElementsStraightFlush(const Collection& collection) const;

    // Five-card straights by rank mask; true only for 10-J-Q-K-A.
    static const std::vector<std::pair<std::uint64_t, bool>> _dicMaskRankStraight;
    // Per straight (keyed by its first rank, lowest straight first): the card
    // mask of its twenty cards, its ranks and its four-card rank masks.
    static const std::vector<std::pair<Rank, std::uint64_t>> _dicMaskFullRankStraight;
    static const std::vector<std::pair<Rank, std::array<Rank, 5>>> _dicArrayIndexRankStraight;
    static const std::vector<std::pair<Rank, std::array<std::uint64_t, 5>>>
        _dicArrayMaskRankStraight;
    // n (5..13) -> every ascending choice of 5 positions of n, lexicographic.
    static const std::map<int, std::vector<std::array<int, 5>>> _dicFlushGen;
    // Four-card rank masks: Two, Three, ..., King, Ace.
    static const std::vector<std::uint64_t> _listMaskFourOfAKind;

    // Three-card runs by rank mask, filled by Initialize.
    std::vector<std::pair<std::uint64_t, std::array<Rank, 3>>> _dicMaskRankStraight3;

  private:
    ZANLogic() = default;
};

}  // namespace NUX::TARVIO
