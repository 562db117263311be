#pragma once

#include "core/Collection.h"
#include "game/logic/ZANCardType.h"
#include "game/logic/ZANSpecialType.h"

namespace NUX::TARVIO {

using NUX::CORE::Collection;

// Points of a row won, by the winning row's type and position, and the fixed
// points of special hands and special arrangements.
class ZANScoreCard {
  public:
    ZANScoreCard() = default;
    ~ZANScoreCard();
    ZANScoreCard(const ZANScoreCard&) = delete;
    ZANScoreCard& operator=(const ZANScoreCard&) = delete;

    static ZANScoreCard* instance;
    // Registers this object unless a live one is registered already.
    void _MakeInstance();

    int _GetScoreCardStageBack(const Collection& collection) const;
    int _GetScoreCardStageMiddle(const Collection& collection) const;
    int _GetScoreCardStageFront(const Collection& collection) const;
    // Points of the thirteen cards' special hand (0 for none).
    int _GetScoreCardFullType(const Collection& collection) const;
    // Points of a special hand already classified.
    int _GetScoreCardFullType(ZANFullCardType type) const;
    // Points of a special arrangement (0 for Unknown or any other value).
    int _GetScoreCardFullType(ZANSpecialType type) const;

  private:
    // Only the registered object touches `instance`: plain ones (the
    // analysis makes its own on its threads) never read or write it.
    bool registered_ = false;
};

}  // namespace NUX::TARVIO
