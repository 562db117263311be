/*
 * Returns the registered game logic or card sorter, or a shared static built the first time none
 * is found.
 */
#include "game/table/SceneServices.h"

namespace NUX::TARVIO {

const ZANGameLogic& GameLogic() {
    if (ZANGameLogic::instance != nullptr) {
        return *ZANGameLogic::instance;
    }
    static const ZANGameLogic fallback;
    return fallback;
}

const ZANSortCard& SortCard() {
    if (ZANSortCard::instance != nullptr) {
        return *ZANSortCard::instance;
    }
    static const ZANSortCard fallback;
    return fallback;
}

}  // namespace NUX::TARVIO
