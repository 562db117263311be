#pragma once

#include "engine/runtime/App.h"
#include "game/startup/StartupServices.h"

namespace NUX::TARVIO {

// The start-up scene: the first scene the game loads. No bundle lists it, it
// is loadable as soon as it is registered.
inline constexpr const char* kPageLoadScenePath = "scenes/PageLoad.scene";

// Builds the start-up scene: the controller (ZANPageLoad) and the start-up
// picture stretched over the view (StartupPicture, ZANScaler).
void BuildPageLoad(engine::App& app, const StartupServices& services);

// Registers the start-up scene with these services and makes it loadable.
void RegisterPageLoad(engine::App& app, StartupServices services);

}  // namespace NUX::TARVIO
