#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Backend.h"
#include "engine/media/SdlHandles.h"

namespace engine {

// Effects and music through SDL_mixer. Effects play once on any free channel
// (the oldest effect is cut when all are busy); music loops on a channel of
// its own so effects never take it. Only one can exist at a time: the mixer
// device is process-wide.
class SdlAudio final : public Audio {
  public:
    // Opens the audio device. Throws std::runtime_error when it cannot be opened.
    SdlAudio();
    ~SdlAudio() override;

    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    ClipId CreateClip(std::span<const std::uint8_t> bytes) override;
    void PlayEffect(ClipId clip) override;
    void PlayMusic(ClipId clip) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    void SetMusicVolume(float volume) override;
    void SetEffectVolume(float volume) override;

  private:
    Mix_Chunk* Clip(ClipId clip) const;

    std::vector<ChunkPtr> clips_;  // id - 1
    bool musicPlaying_ = false;
};

// The mixer when the device opens, otherwise silent NullAudio (with a message
// in the log): a machine without sound still plays the game.
std::unique_ptr<Audio> OpenAudio();

}  // namespace engine
