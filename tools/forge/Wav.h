#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace forge {

// Mono 16-bit PCM sound.
struct Sound {
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
};

// RIFF/WAVE bytes of a sound: 44-byte header, then little-endian samples.
std::vector<std::uint8_t> EncodeWav(const Sound& sound);

// Writes the WAV bytes; false when the file cannot be written.
bool WriteWav(const Sound& sound, const std::string& path);

}  // namespace forge
