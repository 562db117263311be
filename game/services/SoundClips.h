#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace NUX::TARVIO::SoundClips {

// Effect indexes, as every scene passes them to ZANSoundManager::_PlayEffect.
inline constexpr int kClick = 0;  // a button
inline constexpr int kDeal = 1;   // one pass of the deal, a card to each seat
inline constexpr int kDrop = 2;   // a dragged card dropped onto another
inline constexpr int kWin = 3;    // the player won the match
inline constexpr int kLose = 4;   // the player lost the match
inline constexpr std::size_t kEffectCount = 5;

// Sound assets in the loaded bundles, by effect index; the asset forge makes
// them under these names.
inline constexpr std::array<std::string_view, kEffectCount> kEffectNames = {
    "sfx_click", "sfx_deal", "sfx_drop", "sfx_win", "sfx_lose"};
// The looping background music.
inline constexpr std::string_view kMusicName = "music_loop";

}  // namespace NUX::TARVIO::SoundClips
