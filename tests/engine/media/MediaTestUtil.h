/*
 * Builds the inputs of media tests in memory and points SDL at its dummy drivers, so that no files
 * or devices are needed. SDL reads the driver choice from the environment when a subsystem starts,
 * so it has to be made before that. The PNG comes from SDL_image's encoder, while the WAV is
 * written field by field.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/media/SdlHandles.h"

namespace engine::test {

// No display and no sound server: every media test runs on SDL's dummy drivers.
inline void UseDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A width x height PNG of one colour, encoded in memory.
inline std::vector<std::uint8_t> SolidPng(int width, int height, std::uint8_t r, std::uint8_t g,
                                          std::uint8_t b, std::uint8_t a = 255) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, r, g, b, a));
    // A memory stream cannot grow, so the encoded file has to fit in these 64 KiB; the write
    // position then gives its real length.
    std::vector<std::uint8_t> buffer(64 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_SavePNG_RW(surface.get(), rw, 0);
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return buffer;
}

// A short 16-bit mono sine tone as a WAV file.
inline std::vector<std::uint8_t> ToneWav(int samples = 2205, int rate = 22050) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples) * 2;
    // 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header make 44; the default
    // 2205 samples add 4410.
    std::vector<std::uint8_t> out(44 + dataBytes);
    std::size_t at = 0;
    const auto put = [&out, &at](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out[at++] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    const auto tag = [&out, &at](const char* t) {
        for (int i = 0; i < 4; ++i)
            out[at++] = static_cast<std::uint8_t>(t[i]);
    };
    tag("RIFF");
    // The size field leaves out the tag and itself, hence 36 and not 44.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (int i = 0; i < samples; ++i) {
        const double v = std::sin(2 * 3.14159265358979 * 440.0 * i / rate) * 8000.0;
        // Going through the signed type keeps the two's complement bits of negative samples.
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)), 2);
    }
    return out;
}

inline std::vector<std::uint8_t> Bytes(const char* text) {
    return {text, text + std::strlen(text)};
}

}  // namespace engine::test
