/*
 * Finds the writable data folder and the folder of the game's shipped files. Both lookups go from
 * the most specific source to the most general: an installed override, an environment variable,
 * then a computed default. DataFolder alone touches the disk to create something; the other
 * functions only work out a path.
 */
#include "engine/services/PlatformFolders.h"

#include <cstdlib>
#include <system_error>

#include "base/Installed.h"
#include "engine/log/Log.h"
#include "engine/services/BuildInfo.h"

namespace engine {
namespace {

// An environment value, or empty when unset.
std::filesystem::path FromEnvironment(const char* name) {
    // A variable set to nothing gives an empty path too, so callers treat it as unset.
    const char* value = std::getenv(name);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path DefaultDataFolder() {
    // XDG says relative values are to be ignored.
    std::filesystem::path xdg = FromEnvironment("XDG_DATA_HOME");
    // An empty path is not absolute, so an unset variable also falls through to HOME.
    if (xdg.is_absolute()) {
        return xdg / "tarvio";
    }
    std::filesystem::path home = FromEnvironment("HOME");
    if (home.empty()) {
        home = ".";
    }
    return home / ".local" / "share" / "tarvio";
}

}  // namespace

std::filesystem::path DataFolderLocation() {
    const DataFolderPath* installed = NUX::CORE::Installed<DataFolderPath>::Current();
    // The environment is read only when nothing is installed; an installed but empty path leads
    // straight to the default folder.
    std::filesystem::path folder = installed ? installed->path : FromEnvironment("TARVIO_DATA_DIR");
    return folder.empty() ? DefaultDataFolder() : folder;
}

std::filesystem::path DataFolder() {
    const std::filesystem::path folder = DataFolderLocation();
    std::error_code ec;
    // The error_code overloads keep file system trouble from throwing; a failed check just leads
    // to the creation attempt, whose own result is then reported.
    if (!std::filesystem::is_directory(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            Log::Error("data folder", "cannot create ", folder.string(), ": ", ec.message());
        }
    }
    return folder;
}

std::filesystem::path AppDataFolder() {
    if (const auto* installed = NUX::CORE::Installed<AppDataFolderPath>::Current()) {
        return installed->path;
    }
    std::filesystem::path folder = FromEnvironment("TARVIO_APP_DIR");
    if (!folder.empty()) {
        return folder;
    }
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // A build tree, the configured install layout, and Debian's games
        // layout (/usr/games beside /usr/share/games/tarvio), which a package
        // makes of any build tree.
        const std::filesystem::path programFolder = exe.parent_path();
        // Normalized as text, without following links: "/usr/games/../share/games/tarvio" becomes
        // "/usr/share/games/tarvio".
        const std::filesystem::path installed =
            (programFolder / build::kDataDirFromProgram).lexically_normal();
        const std::filesystem::path games =
            (programFolder / "../share/games/tarvio").lexically_normal();
        // The order matters: a program run from a build tree uses the bundles beside it even when
        // an installed copy exists.
        for (const std::filesystem::path& candidate : {programFolder, installed, games}) {
            if (std::filesystem::is_directory(candidate / "StreamingAssets", ec)) {
                return candidate;
            }
        }
    }
    return std::filesystem::path(build::kInstallDataDir);
}

std::filesystem::path StreamingAssetsFolder() {
    return AppDataFolder() / "StreamingAssets";
}

}  // namespace engine
