/*
 * Plays looping music and one-shot effects by clip name, and keeps the on/off switch of each in
 * the IOManager store. A request for music sets a wish flag; StartMusic fulfils it at once if the
 * clip resolves, otherwise Update tries again each frame until it does. Awake has to run on the
 * surviving instance before anything can sound, because only there is the audio device picked up.
 */
#include "game/services/ZANSoundManager.h"

#include "base/Installed.h"
#include "core/io/IOManager.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Instance.h"
#include "engine/services/BundleRegistry.h"
#include "game/state/ZANConfig.h"

namespace NUX::TARVIO {
namespace {

using CORE::IOManager;
using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;

}  // namespace

engine::Handle<ZANSoundManager> ZANSoundManager::instance;

std::array<ZANSoundManager::Clip, SoundClips::kEffectCount> ZANSoundManager::EffectClips() {
    std::array<Clip, SoundClips::kEffectCount> clips;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        clips[i].name = SoundClips::kEffectNames[i];
    }
    return clips;
}

void ZANSoundManager::Awake() {
    if (!engine::ClaimSurvivor(instance, *this)) {
        return;
    }
    audio_ = &app().audio();
    // A volume set before this point was only remembered, so it is handed to the device now.
    audio_->SetEffectVolume(effectVolume_);
}

void ZANSoundManager::Start() {
    if (!IsSurvivor()) {
        return;  // a duplicate on its way out
    }
    // Any stored value other than 1 counts as off, and the stop call then rewrites it as 0.
    if (_GetBackGroundStatus() == 1) {
        _PlayBackGroundMusic();
    } else {
        _StopBackGroundMusic();
    }
}

void ZANSoundManager::Update() {
    if (IsSurvivor() && musicWanted_ && !musicStarted_) {
        StartMusic();
    }
}

engine::ClipId ZANSoundManager::Resolve(Clip& clip) {
    const engine::BundleRegistry* from =
        bundles ? bundles : NUX::CORE::Installed<engine::BundleRegistry>::Current();
    // A clip that was found but did not decode has looked set and id 0, so the retries from Update
    // return here without decoding it again.
    if (clip.looked || from == nullptr || audio_ == nullptr) {
        return clip.id;
    }
    // Not there yet: the bundle holding it may be loaded later.
    const engine::AssetEntry* asset = from->Find(clip.name, engine::AssetKind::Sound);
    if (asset == nullptr) {
        return 0;
    }
    clip.id = audio_->CreateClip(asset->bytes);
    clip.looked = true;
    return clip.id;
}

void ZANSoundManager::StartMusic() {
    const engine::ClipId id = Resolve(backgroundMusic);
    if (id == 0) {
        return;
    }
    audio_->PlayMusic(id);
    musicStarted_ = true;
}

void ZANSoundManager::_PlayBackGroundMusic() {
    musicWanted_ = true;
    // Already playing: carry on rather than start the loop over.
    if (!musicStarted_ || audio_ == nullptr || !audio_->IsMusicPlaying()) {
        // Cleared first so that, if the clip cannot be resolved yet, Update keeps trying.
        musicStarted_ = false;
        StartMusic();
    }
    _SetBackGroundStatus(1);
}

void ZANSoundManager::_StopBackGroundMusic() {
    musicWanted_ = false;
    musicStarted_ = false;
    if (audio_ != nullptr) {
        audio_->StopMusic();
    }
    _SetBackGroundStatus(0);
}

void ZANSoundManager::_PlayEffect(int index) {
    // The sign is tested before the cast below, where -1 would turn into a huge index.
    if (_GetEffectStatus() != 1 || index < 0 || index >= static_cast<int>(audioClips.size())) {
        return;
    }
    const engine::ClipId id = Resolve(audioClips[static_cast<std::size_t>(index)]);
    if (id != 0) {
        audio_->PlayEffect(id);
    }
}

int ZANSoundManager::_GetEffectStatus() {
    return IOManager::Instance().GetInt(Keys::KEY_SETTING_SOUND_ENABLE, 0);
}

void ZANSoundManager::_SetEffectStatus(int status) {
    IOManager::Instance().Set(Keys::KEY_SETTING_SOUND_ENABLE, status, false);
}

int ZANSoundManager::_GetBackGroundStatus() {
    return IOManager::Instance().GetInt(Keys::KEY_SETTING_MUSIC_ENABLE, 0);
}

void ZANSoundManager::_SetBackGroundStatus(int status) {
    IOManager::Instance().Set(Keys::KEY_SETTING_MUSIC_ENABLE, status, false);
}

// Clamps to 0..1, so 1.5 becomes 1 and -0.2 becomes 0.
void ZANSoundManager::_SetVolumeEffect(float volume) {
    // Written so that NaN lands on 0 too.
    effectVolume_ = volume > 1 ? 1 : (volume >= 0 ? volume : 0);
    if (audio_ != nullptr) {
        audio_->SetEffectVolume(effectVolume_);
    }
}

ZANSoundManager& SoundManager() {
    if (ZANSoundManager* sound = ZANSoundManager::instance.get()) {
        return *sound;
    }
    // This one belongs to no object, so Awake never gives it an audio device and Resolve yields 0
    // for its clips.
    static ZANSoundManager detached;
    return detached;
}

void PlayEffect(int clip) {
    SoundManager()._PlayEffect(clip);
}

}  // namespace NUX::TARVIO
