/*
 * Builds a WAV file in memory and saves it. EncodeWav writes the header fields in their fixed
 * order through small helpers that append the low byte first, whatever the machine's byte order,
 * and WriteWav hands the result to the file in one write.
 */
#include "tools/forge/Wav.h"

#include <fstream>

namespace forge {

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    // Takes exactly four characters and no terminator, which is why "fmt " carries a space.
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Sound& sound) {
    const std::uint32_t channels = 1, bits = 16;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    const std::uint32_t rate = static_cast<std::uint32_t>(sound.sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, so 36 is 44 - 8. Three samples give 6
    // data bytes, 42 here and a 50-byte file.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * bits / 8);
    Put16(out, channels * bits / 8);
    Put16(out, bits);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (std::int16_t s : sound.samples) {
        Put16(out, static_cast<std::uint16_t>(s));
    }
    return out;
}

bool WriteWav(const Sound& sound, const std::string& path) {
    const std::vector<std::uint8_t> bytes = EncodeWav(sound);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // A failed open makes the write do nothing and leaves the stream failed, so this one test
    // covers it too.
    return static_cast<bool>(file);
}

}  // namespace forge
