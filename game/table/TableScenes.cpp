/*
 * Chooses the scene name for the menu or the table, using the one derived from the scene's path
 * while the learned name is empty.
 */
#include "game/table/TableScenes.h"

#include "engine/runtime/App.h"
#include "game/startup/ZANPageLoad.h"

namespace NUX::TARVIO {

std::string MenuSceneName() {
    const std::string& learned = ZANPageLoad::SceneMenu;
    return learned.empty() ? engine::App::SceneNameOf("scenes/Menu.scene") : learned;
}

std::string PlaySceneName() {
    const std::string& learned = ZANPageLoad::ScenePlay;
    return learned.empty() ? engine::App::SceneNameOf(kGamePlayScenePath) : learned;
}

}  // namespace NUX::TARVIO
