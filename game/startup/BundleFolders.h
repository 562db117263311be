#pragma once

#include <filesystem>
#include <string>

#include "engine/services/PackagedFiles.h"
#include "engine/services/PlatformKind.h"

namespace NUX::TARVIO {

// Where start-up finds the bundle files, by kind of device. The desktop
// reads them where they were installed; the phones copy each one out of the
// package into the persistent data folder on first run and read that copy
// ever after.
struct BundleFolders {
    engine::PlatformKind platform = engine::CurrentPlatform();
    std::filesystem::path persistentData;   // the phones' copies
    std::filesystem::path appData;          // desktop: holds StreamingAssets; Android: the package
    std::filesystem::path streamingAssets;  // iOS: the packaged, read-only files
    engine::PackagedFileSource* packaged = nullptr;  // the phones' way into the package

    // This machine's folders: DataFolder(), AppDataFolder(), StreamingAssetsFolder().
    static BundleFolders ForThisMachine();
    // The loose start-up picture shipped beside the bundles.
    std::filesystem::path StartupPicture() const;
};

// The local path of bundle file `fileName`, ready to be read. On a phone a
// missing copy is first fetched from the package and written to the
// persistent data folder (whole, or not at all); an existing copy is used
// as it is. Nothing is checked on the desktop: reading reports what is wrong.
struct PreparedPath {
    std::filesystem::path path;
    std::string error;  // empty when prepared; else why the copy failed
};
PreparedPath PrepareBundlePath(const BundleFolders& folders, const std::string& fileName);

}  // namespace NUX::TARVIO
