#pragma once

#include <string>

namespace NUX::TARVIO {

// Where the table scene is registered.
inline constexpr const char* kGamePlayScenePath = "scenes/GamePlay.scene";

// Names of the scenes the table leaves to: the ones start-up read from the
// bundles, else the names of the game's scene paths.
std::string MenuSceneName();
std::string PlaySceneName();

}  // namespace NUX::TARVIO
