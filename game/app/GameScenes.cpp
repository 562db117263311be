/*
 * Registers the page load, menu and game play scenes and starts with page load, so
 * RegisterGameScenes has to run before LoadFirstScene.
 */
#include "game/app/GameScenes.h"

#include "game/menu/MenuScene.h"
#include "game/startup/PageLoadScene.h"
#include "game/table/GamePlayScene.h"

namespace NUX::TARVIO {

void RegisterGameScenes(engine::App& app, const StartupServices& startup) {
    RegisterPageLoad(app, startup);
    RegisterMenu(app);
    RegisterGamePlay(app);
}

void LoadFirstScene(engine::App& app) {
    app.LoadScene(engine::App::SceneNameOf(kPageLoadScenePath));
}

}  // namespace NUX::TARVIO
