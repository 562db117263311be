// Linked into every test binary that needs the game's card values and type
// order: brings hand evaluation up once, as start-up does.
#include "game/logic/ZANController.h"

namespace {

const bool kInitialized = [] {
    NUX::TARVIO::ZANController::Instance().Initialize();
    return true;
}();

}  // namespace
