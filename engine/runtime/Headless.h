#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/Backend.h"

namespace engine {

// A window that is not there: each PollInput hands out the next scripted
// input frame (or an idle one that keeps the last pointer position).
class HeadlessWindow : public Window {
  public:
    // Queues one frame of input.
    void Push(InputFrame frame) { script_.push_back(frame); }
    // Frames queued and not yet polled.
    std::size_t Pending() const { return script_.size(); }
    // Where the pointer was last and whether it is held, as the app saw it.
    Vec2 lastPointer() const { return lastPointer_; }
    bool held() const { return held_; }
    // Pixel size reported to the app.
    Vec2 size{1920, 1080};

    InputFrame PollInput(const Camera& camera) override;
    Vec2 PixelSize() const override { return size; }

  private:
    std::deque<InputFrame> script_;
    Vec2 lastPointer_;
    bool held_ = false;
};

// Silent audio that remembers what it was asked to play, for tests.
class RecordingAudio : public Audio {
  public:
    ClipId CreateClip(std::span<const std::uint8_t> bytes) override;
    void PlayEffect(ClipId clip) override { effects.push_back(clip); }
    void PlayMusic(ClipId clip) override {
        music = clip;
        musicPlaying = clip != 0;
    }
    void StopMusic() override { musicPlaying = false; }
    bool IsMusicPlaying() const override { return musicPlaying; }
    void SetMusicVolume(float v) override { musicVolume = v < 0 ? 0 : (v > 1 ? 1 : v); }
    void SetEffectVolume(float v) override { effectVolume = v < 0 ? 0 : (v > 1 ? 1 : v); }

    std::vector<ClipId> effects;  // every effect played, in order
    ClipId music = 0;             // last music clip started
    bool musicPlaying = false;
    float musicVolume = 1;
    float effectVolume = 1;

  private:
    ClipId nextClip_ = 1;
};

}  // namespace engine
