#include "game/ui/Click.h"

#include "game/menu/SoundClips.h"
#include "game/menu/ZANSoundManager.h"

namespace NUX::TARVIO::ui {

void PlayClick() {
    if (ZANSoundManager* sound = ZANSoundManager::instance.get()) {
        sound->_PlayEffect(SoundClips::kClick);
    }
}

}  // namespace NUX::TARVIO::ui
