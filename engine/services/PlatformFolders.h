#pragma once

#include <filesystem>

namespace engine {

// A data folder installed for a while (NUX::CORE::Installed<DataFolderPath>):
// the headless runtime's own temporary one, so that tests never write into
// the player's folder.
struct DataFolderPath {
    std::filesystem::path path;
};

// An installed game's data folder (NUX::CORE::Installed<AppDataFolderPath>):
// a headless runtime's tests point it at the build tree's bundles.
struct AppDataFolderPath {
    std::filesystem::path path;
};

// The persistent data folder, where preferences, the device id and caches
// live: the installed one, else $TARVIO_DATA_DIR when set, else
// $XDG_DATA_HOME/tarvio, else ~/.local/share/tarvio. Created on demand; a
// folder that cannot be created is still returned (and reported on standard
// error), so that writers fail with their own clear error.
std::filesystem::path DataFolder();

// Where DataFolder() is, without making it (a program checks it before use).
std::filesystem::path DataFolderLocation();

// The folder of the installed game's data: the installed one, else
// $TARVIO_APP_DIR when set, else the executable's folder when it holds a
// StreamingAssets folder (a build tree), else ../share/tarvio or
// ../share/games/tarvio beside the executable's folder when that holds one
// (an installed tree or a package, wherever it was moved), else the install
// data folder fixed when the game was configured.
std::filesystem::path AppDataFolder();

// AppDataFolder() / "StreamingAssets": where the desktop game reads its bundles.
std::filesystem::path StreamingAssetsFolder();

}  // namespace engine
