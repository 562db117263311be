#pragma once

#include <functional>
#include <ostream>
#include <span>
#include <string_view>

#include "engine/runtime/App.h"
#include "engine/services/FilePreferences.h"
#include "game/app/GameScenes.h"

namespace NUX::TARVIO {

// What a test may change of the program it runs in its own process.
struct ProgramHooks {
    // Registers more scenes after the game's own (a test's stand-in menu).
    std::function<void(engine::App&)> addScenes;
    // Sees the preferences file once it is open (a test counts its saves).
    std::function<void(engine::FilePreferences&)> preferencesOpened;
};

// The tarvio program: parses the arguments after the program name, then
// plays in a window, or headless under --script. Help and version go to
// `out`, every error to `err`. Every clean end (the window closed, quit,
// the end of the script, SIGINT or SIGTERM) saves the game's data once.
// Returns the exit status: 0 done, 1 the game cannot start (no display, an
// unusable bundle, a data folder it cannot write to) or could not save the
// player's data, 2 a bad option or script, 130 / 143 ended by SIGINT /
// SIGTERM (after saving).
// With TARVIO_TIMINGS set in the environment it also prints, once, when the
// first frame is drawn, that moment on the monotonic clock and how long the
// bundles took (for bench/startup_bench).
int RunTarvio(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
              const ProgramHooks& hooks = {});

}  // namespace NUX::TARVIO
