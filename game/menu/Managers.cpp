#include "game/menu/Managers.h"

#include "game/menu/ZANSoundManager.h"
#include "game/state/ZANGameManager.h"

namespace NUX::TARVIO {

ZANGameManager& GameManager() {
    if (ZANGameManager* gm = ZANGameManager::instance.get()) {
        return *gm;
    }
    // Built only on first need, then reused.
    static ZANGameManager detached;
    return detached;
}

ZANSoundManager& SoundManager() {
    if (ZANSoundManager* sound = ZANSoundManager::instance.get()) {
        return *sound;
    }
    static ZANSoundManager detached;
    return detached;
}

}  // namespace NUX::TARVIO
