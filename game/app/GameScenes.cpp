#include "game/app/GameScenes.h"

#include "game/startup/PageLoadScene.h"

namespace NUX::TARVIO {

void RegisterGameScenes(engine::App& app, const StartupServices& startup) {
    RegisterPageLoad(app, startup);
    // The menu (scenes/Menu.scene) and the table (scenes/GamePlay.scene) go here.
}

void LoadFirstScene(engine::App& app) {
    app.LoadScene(engine::App::SceneNameOf(kPageLoadScenePath));
}

}  // namespace NUX::TARVIO
