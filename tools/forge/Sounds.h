#pragma once

#include "tools/forge/Wav.h"

namespace forge {

inline constexpr int kSampleRate = 44100;
inline constexpr int kEffectCount = 5;

// Sound effects by index: 0 button click, 1 one pass of the deal, 2 a card
// dropped onto another, 3 match won, 4 match lost. Each starts and ends silent.
Sound Effect(int index);

// Background music: a gentle chord progression of 64 seconds that loops
// without a click (it starts and ends at silence on a zero crossing).
Sound Music();

// Length of the music loop in seconds.
inline constexpr int kMusicSeconds = 64;

}  // namespace forge
