#pragma once

#include <array>
#include <string_view>

#include "engine/base/Backend.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "game/services/SoundClips.h"

namespace engine {
class BundleRegistry;
}

namespace NUX::TARVIO {

// The game's background music and short effects, and the two stored switches
// (KEY_SETTING_SOUND_ENABLE, KEY_SETTING_MUSIC_ENABLE) that turn them on and
// off. Put it on a root object of its own: the first one survives scene
// changes, a later duplicate destroys its object. Clips are looked up by name
// in the bundles when first needed and played through the app's audio; a clip
// that is missing or does not decode stays silent.
class ZANSoundManager : public engine::Component {
  public:
    // A clip by asset name, decoded on first use.
    struct Clip {
        std::string_view name;
        engine::ClipId id = 0;  // 0 until decoded (or when it does not decode)
        bool looked = false;    // the asset was found and handed to the audio
    };

    // The surviving sound manager; dead (reads as none) once it is destroyed.
    static engine::Handle<ZANSoundManager> instance;

    // Where the clips are found: the running runtime's bundles unless a
    // scene builder wires others. With neither, every sound is silent.
    const engine::BundleRegistry* bundles = nullptr;

    // Effects by index (SoundClips::kClick ...) and the music.
    std::array<Clip, SoundClips::kEffectCount> audioClips = EffectClips();
    Clip backgroundMusic{SoundClips::kMusicName};

    // Starts the looping music (once its clip is available) and stores music on.
    void _PlayBackGroundMusic();
    // Stops the music and stores music off.
    void _StopBackGroundMusic();
    // With effects on, plays effect `index` once; effects may overlap. Any
    // other index plays nothing.
    void _PlayEffect(int index);

    // The stored switches, 1 on and 0 off. Writes wait for the next SaveAll.
    int _GetEffectStatus();
    void _SetEffectStatus(int status);
    int _GetBackGroundStatus();
    void _SetBackGroundStatus(int status);

    // Volume of the effects, 0 to 1; not stored.
    void _SetVolumeEffect(float volume);

  protected:
    // Becomes the instance unless a live one exists; a duplicate removes its object.
    void Awake() override;
    // Music follows its stored switch when the first scene starts.
    void Start() override;
    // Starts wanted music whose clip was not loaded yet.
    void Update() override;

  private:
    static std::array<Clip, SoundClips::kEffectCount> EffectClips();
    bool IsSurvivor() const { return instance.get() == this; }
    // The clip's id, looking it up the first time its asset is there.
    engine::ClipId Resolve(Clip& clip);
    void StartMusic();

    engine::Audio* audio_ = nullptr;
    float effectVolume_ = 1;
    bool musicWanted_ = false;   // music is switched on
    bool musicStarted_ = false;  // handed to the audio since it was switched on
};

// The surviving sound manager, or, for a scene run on its own, a detached one
// that stores the same switches and plays nothing.
ZANSoundManager& SoundManager();

// Plays effect `clip` (a SoundClips index) through SoundManager(): the one way
// every scene, dialog and button sounds.
void PlayEffect(int clip);

}  // namespace NUX::TARVIO
