/*
 * Holds the single start-up switch, a function-local static built at the first Instance call, and
 * raises its flag before running the two initialisers.
 */
#include "game/logic/ZANController.h"

#include "game/logic/ZANLogic.h"
#include "game/logic/ZANRules.h"

namespace NUX::TARVIO {

ZANController& ZANController::Instance() {
    static ZANController instance;
    return instance;
}

void ZANController::Initialize() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    ZANLogic::Instance().Initialize();
    ZANRules::Instance().Initialize();
}

}  // namespace NUX::TARVIO
