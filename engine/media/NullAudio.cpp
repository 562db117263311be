#include "engine/media/NullAudio.h"

#include <algorithm>
#include <cstring>

namespace engine {

bool LooksLikeSoundFile(std::span<const std::uint8_t> bytes) {
    const auto startsWith = [&bytes](std::size_t at, const char* magic) {
        const std::size_t n = std::strlen(magic);
        return bytes.size() >= at + n && std::memcmp(bytes.data() + at, magic, n) == 0;
    };
    return (startsWith(0, "RIFF") && startsWith(8, "WAVE")) || startsWith(0, "OggS");
}

ClipId NullAudio::CreateClip(std::span<const std::uint8_t> bytes) {
    return LooksLikeSoundFile(bytes) ? ++clips_ : 0;
}

void NullAudio::PlayEffect(ClipId) {}

void NullAudio::PlayMusic(ClipId clip) {
    musicPlaying_ = clip != 0 && clip <= clips_;
}

void NullAudio::StopMusic() {
    musicPlaying_ = false;
}

void NullAudio::SetMusicVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
