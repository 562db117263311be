#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Collection.h"
#include "game/logic/Candidates.h"
#include "game/logic/HandMap.h"
#include "game/logic/Stage.h"
#include "game/logic/ZANCardType.h"

namespace NUX::TARVIO {

using NUX::CORE::Collection;
using NUX::CORE::Rank;

// The table's arrangement service: candidate arrangements of a hand, the
// robots' choice among them, and the three-card tests of the special
// arrangements. Plain logic; the table scene registers one as its instance.
class ZANGameLogic {
  public:
    using Stage = NUX::TARVIO::Stage;

    ZANGameLogic();
    ~ZANGameLogic();
    ZANGameLogic(const ZANGameLogic&) = delete;
    ZANGameLogic& operator=(const ZANGameLogic&) = delete;

    // The registered service, or null.
    static ZANGameLogic* instance;
    // Registers this object unless a live one is registered already.
    void _MakeInstance();

    // The robot's arrangement: greatest type weight, then greatest fine
    // score, then earliest candidate. When no candidate is in order, the
    // legal split of the thirteen cards that weighs most the same way; an
    // empty record only for a collection that is not thirteen cards.
    Stage _AIGetStageMax(const Collection& col13) const;
    // The same with the four-pair coin drawn from `draw` instead of the
    // shared generator, for searches off the main thread.
    Stage _AIGetStageMax(const Collection& col13, const Candidates::Draw& draw) const;
    // The ordered candidates; out-of-order ones are emptied in place.
    std::vector<Stage> _AllKindStage(const Collection& col13) const;
    std::vector<Stage> _AllKindStage(const Collection& col13, const Candidates::Draw& draw) const;

    // Flush when every card has the suit of the first, else Unknown.
    ZANCardType CheckFlush3(const Collection& col) const;
    // Straight when the first three cards are consecutive with the Ace low.
    ZANCardType CheckStraight3(const Collection& col) const;
    ZANFullCardType _CheckFullCard(const Collection& col) const;
    // "Size is not 13", or the special hand's name ("Unknown" for none).
    std::string _GetNameCollectionSpecial(const Collection& col) const;
    static bool _IsEmptyDictionary(const HandMap& _dic) { return _dic.empty(); }

    // Row-type weights; the royal straight flush weighs like a straight flush.
    static const std::map<ZANCardType, float> _DictCardTypeRare;
    // Rank -> 1..13 with the Ace low, for CheckStraight3.
    std::map<Rank, int> _DictRankToInt;

  private:
    std::vector<Stage> _GetStageFromStraightFlush(const Collection& col13) const;
    std::vector<Stage> _GetStageFromFourOfAKind(const Collection& col13) const;
    std::vector<Stage> _GetStageFromFullHouse(const Collection& col13) const;
    std::vector<Stage> _GetStageFromFlush(const Collection& col13) const;
    std::vector<Stage> _GetStageFromStaight(const Collection& col13) const;
    std::vector<Stage> _GetStageFromTriples(const Collection& col13) const;
    std::vector<Stage> _GetStageFromPairs(const Collection& col13) const;

    // Card A has a smaller card value than card B.
    static bool _CompareCard(std::uint64_t A, std::uint64_t B);
    // Sorts card masks into descending card value.
    static void _SwapSortDecrease(std::vector<std::uint64_t>& listMask);

    // Only the registered object touches `instance`: plain ones (the
    // analysis makes its own on its threads) never read or write it.
    bool registered_ = false;
};

// The player's quick choices: the non-null candidates, in candidate order.
std::vector<Stage> QuickChoiceList(const std::vector<Stage>& candidates);

// Quick-choice buttons on the player's panel.
inline constexpr int kQuickChoiceButtons = 6;

}  // namespace NUX::TARVIO
