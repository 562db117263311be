#pragma once

#include "engine/desktop/AssetLibrary.h"
#include "engine/runtime/App.h"
#include "engine/services/BundleRegistry.h"
#include "game/startup/StartupServices.h"

namespace NUX::TARVIO {

// What the game's scenes are built with, taken from the runtime they run on
// (the window or the headless one).
struct GameServices {
    StartupServices startup;
    const engine::BundleRegistry* bundles = nullptr;  // sounds, texts
    engine::AssetLibrary* assets = nullptr;           // sprites, fonts and clips by name
};

// The services of a desktop or headless runtime; this machine's bundle folders.
template <class Runtime>
GameServices ServicesOf(Runtime& runtime) {
    GameServices services;
    services.startup.preferences = &runtime.preferences();
    services.startup.addBundle = [&runtime](std::vector<std::uint8_t> bytes) {
        return runtime.AddBundle(std::move(bytes));
    };
    services.startup.folders = BundleFolders::ForThisMachine();
    services.bundles = &runtime.bundles();
    services.assets = &runtime.assets();
    return services;
}

// Registers every scene of the game under its path: the one place a new
// scene is added. The start-up scene is loadable at once; the others become
// loadable when the bundle that lists them is loaded.
void RegisterGameScenes(engine::App& app, const GameServices& services);

// Loads the first scene of the game, the start-up scene.
void LoadFirstScene(engine::App& app);

}  // namespace NUX::TARVIO
