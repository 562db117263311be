#include "game/app/GameScenes.h"

#include "game/startup/PageLoadScene.h"
#include "game/table/GamePlayScene.h"

namespace NUX::TARVIO {

void RegisterGameScenes(engine::App& app, const StartupServices& startup) {
    RegisterPageLoad(app, startup);
    RegisterGamePlay(app);
    // The menu (scenes/Menu.scene) goes here.
}

void LoadFirstScene(engine::App& app) {
    app.LoadScene(engine::App::SceneNameOf(kPageLoadScenePath));
}

}  // namespace NUX::TARVIO
