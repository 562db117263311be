#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/base/Backend.h"

namespace engine {

// True when the bytes look like a sound file the mixer can decode: a complete
// RIFF/WAVE layout, or an Ogg stream.
bool LooksLikeSoundFile(std::span<const std::uint8_t> bytes);

// Silent audio: used headless and whenever no audio device can be opened.
// It accepts the same clips the mixer would (by their header) and keeps the
// music state, so the game behaves the same with and without sound.
class NullAudio final : public Audio {
  public:
    ClipId CreateClip(std::span<const std::uint8_t> bytes) override;
    void PlayEffect(ClipId clip) override;
    void PlayMusic(ClipId clip) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override { return musicPlaying_; }
    void SetMusicVolume(float volume) override;
    float MusicVolume() const { return volume_; }
    void SetEffectVolume(float volume) override;
    float EffectVolume() const { return effectVolume_; }

  private:
    ClipId clips_ = 0;  // ids handed out so far
    bool musicPlaying_ = false;
    float volume_ = 1.0f;
    float effectVolume_ = 1.0f;
};

}  // namespace engine
