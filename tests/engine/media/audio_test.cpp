/*
 * Holds the silent and the SDL audio implementation to one contract: a typed suite runs the same
 * tests on both through the Audio interface, where a clip id of 0 means the bytes were refused.
 * Separate tests cover what differs, such as mixer channel volumes, the single device and the
 * choice OpenAudio makes between the two. SDL takes its sound driver from an environment variable,
 * which is process-wide, so tests that name another driver go back to the dummy one afterwards.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MediaTestUtil.h"
#include "engine/log/LogCapture.h"
#include "engine/media/NullAudio.h"
#include "engine/media/SdlAudio.h"

namespace engine::test {
namespace {

struct ClipCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool accepted;
};

std::vector<std::uint8_t> HeaderOnlyWav() {
    auto wav = ToneWav();
    // Keeps the RIFF and WAVE tags and no chunk at all.
    wav.resize(12);
    return wav;
}

std::vector<std::uint8_t> TruncatedWav() {
    auto wav = ToneWav();
    // The header still promises 4410 data bytes while 4310 follow.
    wav.resize(wav.size() - 100);
    return wav;
}

std::vector<std::uint8_t> TruncatedFormatWav() {
    auto wav = ToneWav();
    // The chunk's 8-byte header starts at 12 and its body runs from 20 to 36, so four of its
    // sixteen bytes are left.
    wav.resize(24);  // inside the format chunk
    return wav;
}

std::vector<ClipCase> ClipCases() {
    return {{"tone", ToneWav(), true},
            {"empty", {}, false},
            {"garbage", Bytes("certainly not a sound"), false},
            {"riffHeaderOnly", HeaderOnlyWav(), false},
            {"truncatedDataStillPlays", TruncatedWav(), true},
            {"truncatedFormat", TruncatedFormatWav(), false}};
}

// Both implementations run the same table: the game must see the same ids
// with and without a sound device.
template <typename AudioT>
class AudioContract : public ::testing::Test {
  protected:
    void SetUp() override {
        UseDummyDrivers();
        sdl_.emplace();
        audio_ = std::make_unique<AudioT>();
    }
    void TearDown() override {
        // Audio goes first, while SDL is still running.
        audio_.reset();
        sdl_.reset();
    }
    // Ties SDL's event subsystem to an object's lifetime, so that resetting the optional shuts SDL
    // down.
    struct Events {
        Events() { SDL_Init(SDL_INIT_EVENTS); }
        ~Events() { SDL_Quit(); }
    };
    std::optional<Events> sdl_;
    // Held by its base type, so the tests reach just what both implementations share.
    std::unique_ptr<Audio> audio_;
};

using Implementations = ::testing::Types<NullAudio, SdlAudio>;
class Names {
  public:
    template <typename T>
    static std::string GetName(int) {
        return std::is_same_v<T, NullAudio> ? "NullAudio" : "SdlAudio";
    }
};
TYPED_TEST_SUITE(AudioContract, Implementations, Names);

TYPED_TEST(AudioContract, ClipsFromBytes) {
    for (const ClipCase& c : ClipCases()) {
        const ClipId id = this->audio_->CreateClip(c.bytes);
        EXPECT_EQ(id != 0, c.accepted) << c.name;
    }
}

TYPED_TEST(AudioContract, EffectsOverlapAndIgnoreUnknownClips) {
    const ClipId clip = this->audio_->CreateClip(ToneWav());
    ASSERT_NE(clip, 0u);
    for (int i = 0; i < 40; ++i) {  // more than there are channels
        this->audio_->PlayEffect(clip);
    }
    this->audio_->PlayEffect(0);
    // A nonzero id that was not handed out, as this audio has created a single clip.
    this->audio_->PlayEffect(clip + 100);
    EXPECT_FALSE(this->audio_->IsMusicPlaying());  // effects never take the music's place
}

TYPED_TEST(AudioContract, MusicStartsLoopsAndStops) {
    // 220 samples at 22050 a second last just under 10 ms.
    const ClipId clip = this->audio_->CreateClip(ToneWav(220));
    ASSERT_NE(clip, 0u);
    this->audio_->PlayMusic(clip);
    EXPECT_TRUE(this->audio_->IsMusicPlaying());
    for (int i = 0; i < 40; ++i) {
        this->audio_->PlayEffect(clip);
    }
    SDL_Delay(30);  // longer than the 10 ms clip: only a looping source is still playing
    EXPECT_TRUE(this->audio_->IsMusicPlaying());
    this->audio_->SetMusicVolume(0.25f);
    this->audio_->SetMusicVolume(7.0f);  // clamped, not an error
    this->audio_->StopMusic();
    EXPECT_FALSE(this->audio_->IsMusicPlaying());
}

TYPED_TEST(AudioContract, MusicOfUnknownClipDoesNotPlay) {
    this->audio_->PlayMusic(0);
    EXPECT_FALSE(this->audio_->IsMusicPlaying());
    this->audio_->PlayMusic(42);
    EXPECT_FALSE(this->audio_->IsMusicPlaying());
}

TEST(NullAudioTest, VolumeIsClamped) {
    NullAudio audio;
    audio.SetMusicVolume(-1);
    EXPECT_EQ(audio.MusicVolume(), 0.0f);
    audio.SetMusicVolume(0.5f);
    EXPECT_EQ(audio.MusicVolume(), 0.5f);
    audio.SetMusicVolume(3);
    EXPECT_EQ(audio.MusicVolume(), 1.0f);
    audio.SetEffectVolume(-2);
    EXPECT_EQ(audio.EffectVolume(), 0.0f);
}

TEST(SdlAudioTest, OnlyOneDeviceAtATime) {
    UseDummyDrivers();
    SdlAudio first;
    EXPECT_THROW(SdlAudio second, std::runtime_error);
}

TEST(SdlAudioTest, EffectVolumeLeavesTheMusicAlone) {
    UseDummyDrivers();
    SdlAudio audio;
    audio.SetMusicVolume(0.25f);
    audio.SetEffectVolume(0.0f);
    // A volume of -1 asks the mixer without changing anything; a quarter of its maximum of 128 is
    // 32.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);  // the music's own channel
    // Channels 1 and 16 carry effects and follow the other volume.
    EXPECT_EQ(Mix_Volume(1, -1), 0);
    EXPECT_EQ(Mix_Volume(16, -1), 0);
    audio.SetEffectVolume(2.0f);  // clamped
    EXPECT_EQ(Mix_Volume(16, -1), MIX_MAX_VOLUME);
}

TEST(SdlAudioTest, OpenAudioUsesTheDeviceWhenThereIsOne) {
    UseDummyDrivers();
    auto audio = OpenAudio();
    EXPECT_NE(dynamic_cast<SdlAudio*>(audio.get()), nullptr);
}

TEST(SdlAudioTest, OpenAudioFallsBackToSilence) {
    // No driver has this name, so opening the device fails and OpenAudio has to fall back.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    auto audio = OpenAudio();
    ASSERT_NE(audio, nullptr);
    EXPECT_NE(dynamic_cast<NullAudio*>(audio.get()), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "without sound"));
    // The silent stand-in still behaves like audio.
    const ClipId clip = audio->CreateClip(ToneWav());
    EXPECT_NE(clip, 0u);
    audio->PlayMusic(clip);
    EXPECT_TRUE(audio->IsMusicPlaying());
    UseDummyDrivers();
}

// Standard error as the process writes it (file descriptor 2, which the
// sound library uses directly), while this lives.
class StandardErrorFile {
  public:
    StandardErrorFile() : file_(std::tmpfile()) {
        // Flushing first sends text that is already buffered to the old place and not into the
        // file.
        std::fflush(stderr);
        saved_ = dup(2);
        dup2(fileno(file_), 2);
    }
    ~StandardErrorFile() {
        Restore();
        std::fclose(file_);
    }
    std::string Text() {
        // Ends the redirection, so later output is not in the result; the flush inside it pushes
        // pending text into the file before it is read.
        Restore();
        std::string text;
        std::rewind(file_);
        // An int can tell EOF from a byte of 0xFF.
        for (int c; (c = std::fgetc(file_)) != EOF;) {
            text += static_cast<char>(c);
        }
        return text;
    }

  private:
    void Restore() {
        // The saved descriptor doubles as a flag: after the first call it is -1, so the destructor
        // can call this again after Text.
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
            saved_ = -1;
        }
    }
    std::FILE* file_;
    int saved_ = -1;
};

// Where ALSA finds no sound card it writes lines of its own; they are not the
// player's business: only the game's one warning tells them (and with a card
// the device simply opens).
TEST(SdlAudioTest, TheSoundLibraryWritesNothingOfItsOwn) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    std::string written;
    {
        // The capture takes the game's own warning, so what lands in the file was written past the
        // log.
        LogCapture log;
        StandardErrorFile err;
        auto audio = OpenAudio();
        written = err.Text();
        ASSERT_NE(audio, nullptr);
        // Silence must be explained by exactly one warning, and a working device by none.
        EXPECT_EQ(log.Count(LogLevel::Warning),
                  dynamic_cast<NullAudio*>(audio.get()) != nullptr ? 1u : 0u);
    }
    UseDummyDrivers();
    EXPECT_EQ(written, "");
}

}  // namespace
}  // namespace engine::test
