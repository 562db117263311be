#pragma once

#include "engine/runtime/Component.h"
#include "game/logic/ZANGameLogic.h"
#include "game/logic/ZANScoreCard.h"
#include "game/logic/ZANSortCard.h"
#include "game/state/ZANGameManager.h"

namespace NUX::TARVIO {

// A logic service living as a scene object: it registers itself as the
// service's instance when it wakes (unless a live one is registered) and
// takes the registration away with it when its scene goes.
template <class Service>
class SceneService : public engine::Component {
  public:
    Service service;

  protected:
    void Awake() override { service._MakeInstance(); }
};

using ZANGameLogicObject = SceneService<ZANGameLogic>;
using ZANSortCardObject = SceneService<ZANSortCard>;
using ZANScoreCardObject = SceneService<ZANScoreCard>;

// The registered services; a private one when none is registered (they hold
// no state, so any instance answers the same).
const ZANGameLogic& GameLogic();
const ZANSortCard& SortCard();

}  // namespace NUX::TARVIO
