#pragma once

namespace NUX::TARVIO {

class ZANGameManager;
class ZANSoundManager;

// The surviving game and sound managers the start-up scene made. A menu run
// without them (a scene loaded on its own) gets detached stand-ins that read
// and write the same store, so every control still works; the stand-in sound
// manager stores the switches and plays nothing.
ZANGameManager& GameManager();
ZANSoundManager& SoundManager();

}  // namespace NUX::TARVIO
