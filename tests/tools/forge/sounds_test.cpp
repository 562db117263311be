/*
 * Checks the WAV encoder byte by byte and the synthesised sounds by properties that can be
 * measured. The encoder tests read the header back through small little-endian helpers, so they
 * need no decoder. The sound tests call Effect and Music directly and look at length, loudness,
 * end samples and repeatability instead of comparing with a stored recording.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/forge/Sounds.h"
#include "tools/forge/Wav.h"

namespace forge {
namespace {

std::uint32_t Le32(const std::vector<std::uint8_t>& b, size_t at) {
    // The top byte is widened to unsigned before its shift because a byte promotes to signed int,
    // where 0x80 << 24 would not fit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t Le16(const std::vector<std::uint8_t>& b, size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::string Tag(const std::vector<std::uint8_t>& b, size_t at) {
    return std::string(b.begin() + at, b.begin() + at + 4);
}

TEST(WavTest, HeaderDescribesMono16BitPcm) {
    Sound s;
    s.sampleRate = 22050;
    s.samples = {0, 1, -1, 32767, -32768};
    const std::vector<std::uint8_t> b = EncodeWav(s);
    // 44 header bytes plus five samples of two bytes each. This is an ASSERT because the reads
    // below go up to byte 53.
    ASSERT_EQ(b.size(), 44u + 10u);
    EXPECT_EQ(Tag(b, 0), "RIFF");
    // The RIFF size leaves out the tag and the size field itself: 54 - 8 = 46.
    EXPECT_EQ(Le32(b, 4), b.size() - 8);
    EXPECT_EQ(Tag(b, 8), "WAVE");
    EXPECT_EQ(Tag(b, 12), "fmt ");
    EXPECT_EQ(Le32(b, 16), 16u);
    EXPECT_EQ(Le16(b, 20), 1u);  // PCM
    EXPECT_EQ(Le16(b, 22), 1u);  // mono
    EXPECT_EQ(Le32(b, 24), 22050u);
    EXPECT_EQ(Le32(b, 28), 44100u);  // bytes per second
    EXPECT_EQ(Le16(b, 32), 2u);
    EXPECT_EQ(Le16(b, 34), 16u);
    EXPECT_EQ(Tag(b, 36), "data");
    EXPECT_EQ(Le32(b, 40), 10u);
    // Samples little-endian, two's complement.
    EXPECT_EQ(Le16(b, 44 + 6), 0x7FFFu);
    EXPECT_EQ(Le16(b, 44 + 8), 0x8000u);
    EXPECT_EQ(Le16(b, 44 + 4), 0xFFFFu);
}

TEST(WavTest, EmptySoundIsAValidFile) {
    const std::vector<std::uint8_t> b = EncodeWav(Sound{});
    ASSERT_EQ(b.size(), 44u);
    EXPECT_EQ(Le32(b, 40), 0u);
}

// The result is an int because the magnitude of -32768 is 32768, one more than an int16_t can
// hold.
int Peak(const Sound& s) {
    int peak = 0;
    for (std::int16_t v : s.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    return peak;
}

// Effects are short, audible and start and end silent so they never click.
TEST(SoundsTest, EffectsAreShortAudibleAndSilentAtTheEnds) {
    const struct {
        int index;
        const char* what;
        double maxSeconds;
    } cases[] = {
        {0, "click", 0.2}, {1, "deal", 0.2}, {2, "drop", 0.3}, {3, "win", 2.5}, {4, "lose", 2.5}};
    for (const auto& c : cases) {
        const Sound s = Effect(c.index);
        ASSERT_FALSE(s.samples.empty()) << c.what;
        EXPECT_EQ(s.sampleRate, kSampleRate);
        EXPECT_LE(s.samples.size(), static_cast<size_t>(c.maxSeconds * kSampleRate)) << c.what;
        EXPECT_GT(Peak(s), 8000) << c.what;
        EXPECT_EQ(s.samples.front(), 0) << c.what;
        EXPECT_EQ(s.samples.back(), 0) << c.what;
    }
}

TEST(SoundsTest, EffectsDifferFromEachOther) {
    for (int a = 0; a < kEffectCount; ++a) {
        // Starting at a + 1 compares each pair once and keeps an effect from being compared with
        // itself.
        for (int b = a + 1; b < kEffectCount; ++b) {
            EXPECT_NE(Effect(a).samples, Effect(b).samples) << a << " vs " << b;
        }
    }
}

// The loop joins end to start: both ends silent, with no jump at the seam.
TEST(SoundsTest, MusicLoopsWithoutAClick) {
    const Sound m = Music();
    EXPECT_GE(m.samples.size(), static_cast<size_t>(60 * m.sampleRate));
    EXPECT_EQ(m.samples.front(), m.samples.back());
    EXPECT_EQ(m.samples.front(), 0);
    // Neighbouring samples across the seam stay close to each other.
    const size_t n = m.samples.size();
    // Pairs sample n - k with sample k, so k = 1 sets the last sample against the second. Starting
    // at 0 would read one past the end.
    for (size_t k = 1; k < 32; ++k) {
        EXPECT_LT(std::abs(m.samples[n - k] - m.samples[k]), 4000) << k;
    }
    EXPECT_GT(Peak(m), 10000);
}

TEST(SoundsTest, SynthesisIsDeterministic) {
    EXPECT_EQ(Effect(1).samples, Effect(1).samples);
    EXPECT_EQ(Effect(3).samples, Effect(3).samples);
}

}  // namespace
}  // namespace forge
