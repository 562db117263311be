#include "engine/media/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/log/Log.h"
#include "engine/media/NullAudio.h"
#include "engine/media/QuietSoundLibrary.h"

namespace engine {

namespace {
constexpr int kMusicChannel = 0;  // reserved: effects never play here
constexpr int kChannels = 17;     // the music channel and 16 overlapping effects
constexpr int kEffectGroup = 1;
bool deviceOpen = false;
}  // namespace

SdlAudio::SdlAudio() {
    if (deviceOpen) {
        throw std::runtime_error("the audio device is already open");
    }
    // A failure reaches the player once, as the log's warning, not also as the
    // sound library's own lines.
    QuietSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(std::string("audio initialisation failed: ") + SDL_GetError());
    }
    // Every sound of the game is mono: a mono mix keeps clips as they are
    // stored, where a stereo one would hold each decoded twice over.
    if (Mix_OpenAudioDevice(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 1, 1024, nullptr, 0) != 0) {
        const std::string message = std::string("cannot open the audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(message);
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);
    Mix_GroupChannels(kMusicChannel + 1, kChannels - 1, kEffectGroup);
    deviceOpen = true;
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    clips_.clear();  // chunks go before the device that plays them
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

Mix_Chunk* SdlAudio::Clip(ClipId clip) const {
    if (clip == 0 || clip > clips_.size()) {
        return nullptr;
    }
    return clips_[clip - 1].get();
}

ClipId SdlAudio::CreateClip(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return 0;
    }
    SDL_RWops* rw = ReadOnlyMemory(bytes);
    ChunkPtr chunk(rw ? Mix_LoadWAV_RW(rw, 1) : nullptr);
    if (!chunk) {
        return 0;
    }
    clips_.push_back(std::move(chunk));
    return static_cast<ClipId>(clips_.size());
}

void SdlAudio::PlayEffect(ClipId clip) {
    Mix_Chunk* chunk = Clip(clip);
    if (!chunk) {
        return;
    }
    if (Mix_PlayChannel(-1, chunk, 0) == -1) {
        // Every effect channel is busy: the newest sound matters more than the oldest.
        const int oldest = Mix_GroupOldest(kEffectGroup);
        if (oldest != -1) {
            Mix_HaltChannel(oldest);
            Mix_PlayChannel(oldest, chunk, 0);
        }
    }
}

void SdlAudio::PlayMusic(ClipId clip) {
    Mix_Chunk* chunk = Clip(clip);
    Mix_HaltChannel(kMusicChannel);
    musicPlaying_ = chunk && Mix_PlayChannel(kMusicChannel, chunk, -1) == kMusicChannel;
}

void SdlAudio::StopMusic() {
    Mix_HaltChannel(kMusicChannel);
    musicPlaying_ = false;
}

bool SdlAudio::IsMusicPlaying() const {
    return musicPlaying_ && Mix_Playing(kMusicChannel) != 0;
}

void SdlAudio::SetMusicVolume(float volume) {
    Mix_Volume(kMusicChannel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudio::SetEffectVolume(float volume) {
    const int level =
        static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    // Every channel but the music's.
    for (int channel = kMusicChannel + 1; channel < kChannels; ++channel) {
        Mix_Volume(channel, level);
    }
}

std::unique_ptr<Audio> OpenAudio() {
    try {
        return std::make_unique<SdlAudio>();
    } catch (const std::exception& e) {
        Log::Warning("audio", e.what(), "; playing without sound");
        return std::make_unique<NullAudio>();
    }
}

}  // namespace engine
