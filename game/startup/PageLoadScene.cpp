/*
 * Assembles the start-up scene from a controller object and a picture object parented to it, and
 * registers that builder under the scene's path.
 */
#include "game/startup/PageLoadScene.h"

#include <utility>

#include "engine/runtime/Image.h"
#include "game/startup/StartupPicture.h"
#include "game/startup/ZANPageLoad.h"
#include "game/startup/ZANScaler.h"

namespace NUX::TARVIO {

void BuildPageLoad(engine::App& app, const StartupServices& services) {
    engine::GameObject& root = app.CreateObject("PageLoad");
    root.AddComponent<ZANPageLoad>().services = services;

    engine::GameObject& flash = app.CreateObject("StartupPicture", &root);
    flash.AddComponent<engine::Image>();
    flash.AddComponent<StartupPicture>().file = services.folders.StartupPicture();
    flash.AddComponent<ZANScaler>();
}

void RegisterPageLoad(engine::App& app, StartupServices services) {
    // The lambda owns the services and the builder only reads them, so each load of the scene
    // starts from the same set.
    app.RegisterScene(kPageLoadScenePath, [services = std::move(services)](engine::App& a) {
        BuildPageLoad(a, services);
    });
    app.AddLoadableScenePath(kPageLoadScenePath);
}

}  // namespace NUX::TARVIO
