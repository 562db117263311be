/*
 * Looks the sound manager up at each call, so a click without one is silent.
 */
#include "game/ui/Click.h"

#include "game/services/SoundClips.h"
#include "game/services/ZANSoundManager.h"

namespace NUX::TARVIO::ui {

void PlayClick() {
    if (ZANSoundManager* sound = ZANSoundManager::instance.get()) {
        sound->_PlayEffect(SoundClips::kClick);
    }
}

}  // namespace NUX::TARVIO::ui
