#pragma once

#include "engine/runtime/App.h"
#include "game/startup/StartupServices.h"

namespace NUX::TARVIO {

// Registers every scene of the game under its path: the one place a new
// scene is added. The start-up scene is loadable at once; the others become
// loadable when the bundle that lists them is loaded. Builders reach the
// running runtime's services through their fixed names (IOManager::Instance(),
// Installed<engine::AssetLibrary>::Current(), ...).
void RegisterGameScenes(engine::App& app, const StartupServices& startup);

// Loads the first scene of the game, the start-up scene.
void LoadFirstScene(engine::App& app);

}  // namespace NUX::TARVIO
