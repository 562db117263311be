#pragma once

namespace engine {

// ALSA's own library writes its diagnostics straight to standard error (eight
// lines on a machine without a sound card) before SDL reports the failure the
// game turns into its one warning. This gives it a handler that says nothing.
// It finds the library SDL itself loads, so nothing is linked in; without it,
// it does nothing. Safe to call more than once.
void QuietSoundLibrary();

}  // namespace engine
