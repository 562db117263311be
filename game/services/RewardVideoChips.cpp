/*
 * Adds a fixed prize from the configuration to player 0 for a finished video and reports the
 * amount added.
 */
#include "game/services/RewardVideoChips.h"

#include "game/state/ZANChipManager.h"
#include "game/state/ZANConfig.h"

namespace NUX::TARVIO {

std::int64_t GrantRewardVideoChips(bool value) {
    if (!value) {
        return 0;
    }
    const std::int64_t chips = ZANConfig::KEY_MONEY_PLAYER::KEY_GET_MONEY_PLAYER[2];
    ZANChipManager::_PlusChipPlayer(0, chips);
    return chips;
}

}  // namespace NUX::TARVIO
