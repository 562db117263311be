#pragma once

#include <chrono>
#include <functional>

#include "game/startup/BundleFolders.h"
#include "game/startup/StartupFailure.h"

namespace NUX::TARVIO {

// What the start-up scene is told beside what the running runtime installs
// (its preferences store, its bundles): where the bundle files are, and who
// hears how it went.
struct StartupServices {
    // Where the bundle files are (BundleFolders::ForThisMachine() for the game).
    BundleFolders folders;
    // Told once when a bundle cannot be used (the program reports it and
    // keeps the player's data as it was).
    std::function<void(const StartupFailure&)> onFailure;
    // Told how long the five bundles took to prepare, unscramble and load.
    std::function<void(std::chrono::nanoseconds)> onBundlesLoaded;
};

}  // namespace NUX::TARVIO
