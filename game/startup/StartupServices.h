#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/PreferencesStore.h"
#include "engine/services/AssetBundle.h"
#include "engine/services/Result.h"
#include "game/startup/BundleFolders.h"
#include "game/startup/StartupFailure.h"

namespace NUX::TARVIO {

// What the start-up scene takes from the runtime it runs on.
struct StartupServices {
    using AddBundle =
        std::function<engine::Result<const engine::AssetBundle*>(std::vector<std::uint8_t>)>;

    // The runtime's preferences store; IOManager is pointed at it first thing.
    NUX::CORE::PreferencesStore* preferences = nullptr;
    // Hands unscrambled bundle bytes to the runtime, which makes their scenes loadable.
    AddBundle addBundle;
    // Where the bundle files are.
    BundleFolders folders;
    // Told once when a bundle cannot be used (the program reports it and
    // keeps the player's data as it was).
    std::function<void(const StartupFailure&)> onFailure;
    // Told how long the five bundles took to prepare, unscramble and load.
    std::function<void(std::chrono::nanoseconds)> onBundlesLoaded;
};

}  // namespace NUX::TARVIO
