#include "game/table/TableScenes.h"

#include "engine/runtime/App.h"

namespace NUX::TARVIO {

std::string MenuSceneName() {
    return engine::App::SceneNameOf("scenes/Menu.scene");
}

std::string PlaySceneName() {
    return engine::App::SceneNameOf(kGamePlayScenePath);
}

}  // namespace NUX::TARVIO
