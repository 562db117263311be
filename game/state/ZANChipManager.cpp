#include "game/state/ZANChipManager.h"

#include <string>

#include "base/Instance.h"
#include "base/Saturating.h"
#include "core/io/IOManager.h"
#include "core/io/StoredNumber.h"
#include "game/state/ZANConfig.h"

namespace NUX::TARVIO {

using CORE::IOManager;
using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;

engine::Handle<ZANChipManager> ZANChipManager::instance;

void ZANChipManager::Register() {
    CORE::ClaimInstance(instance, this);
    _FirstTimeReiceveChip();
}

const char* ZANChipManager::ChipKey(int index) {
    switch (index) {
        case 0:
            return Keys::KEY_PLAYER_CHIP;
        case 1:
            return Keys::KEY_ROBOT_01_CHIP;
        case 2:
            return Keys::KEY_ROBOT_02_CHIP;
        default:
            return Keys::KEY_ROBOT_03_CHIP;
    }
}

std::int64_t ZANChipManager::_GetChipPlayer(int index) {
    return CORE::ParseStoredInt64(IOManager::Instance().GetString(ChipKey(index), ""));
}

void ZANChipManager::_SetChipPlayer(int index, std::int64_t chipSet, bool save) {
    IOManager::Instance().Set(ChipKey(index), CORE::FormatStoredInt64(chipSet), save);
}

void ZANChipManager::_PlusChipPlayer(int index, std::int64_t chipSet, bool save) {
    _SetChipPlayer(index, CORE::SaturatingAdd(_GetChipPlayer(index), chipSet), save);
}

void ZANChipManager::_FirstTimeReiceveChip() {
    IOManager& io = IOManager::Instance();
    if (io.HasKey(Keys::KEY_ZAN_FIRST_TIME_REICEVE_CHIP)) {
        return;
    }
    // The marker and the chips reach the file together: a marker without
    // them would leave a fresh player with nothing but the top-up. A balance
    // already stored (read back out of a damaged file that lost the marker)
    // is the player's and stays.
    const bool fresh = io.GetString(Keys::KEY_PLAYER_CHIP, "").empty();
    io.Set(Keys::KEY_ZAN_FIRST_TIME_REICEVE_CHIP, 0, !fresh);
    if (fresh) {
        const auto firstChips = ZANConfig::KEY_MONEY_PLAYER::KEY_GET_MONEY_PLAYER[0];
        io.Set(Keys::KEY_PLAYER_CHIP, std::to_string(firstChips), true);
    }
}

}  // namespace NUX::TARVIO
