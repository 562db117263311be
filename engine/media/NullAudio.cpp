#include "engine/media/NullAudio.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

std::uint32_t Le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// A RIFF/WAVE file with a format chunk and a data chunk, all inside the bytes.
bool IsWave(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return false;
    }
    bool format = false;
    std::size_t at = 12;
    while (bytes.size() - at >= 8) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::uint64_t size = Le32(chunk + 4);
        if (std::memcmp(chunk, "data", 4) == 0) {
            return format;  // the mixer plays what there is of a cut-off data chunk
        }
        if (size > bytes.size() - at - 8) {
            return false;  // a header chunk running past the end
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            format = size >= 16;
        }
        at += 8 + static_cast<std::size_t>(size) + (size & 1);  // chunks are padded to even sizes
    }
    return false;
}

}  // namespace

bool LooksLikeSoundFile(std::span<const std::uint8_t> bytes) {
    return IsWave(bytes) || (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0);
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

void NullAudio::SetEffectVolume(float volume) {
    effectVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
