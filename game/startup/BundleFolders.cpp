/*
 * Works out where a bundle file can be read and, on phones, fetches a local copy when none exists.
 * PrepareBundlePath picks the place by platform and gets the bytes from the packaged source;
 * StoreCopy writes them and returns an error text, empty on success. The path is filled in even on
 * failure, so callers have to look at the error.
 */
#include "game/startup/BundleFolders.h"

#include <string_view>
#include <system_error>

#include "engine/services/AtomicFile.h"
#include "engine/services/PlatformFolders.h"

namespace NUX::TARVIO {
namespace {

// Writes a fetched packaged file as the stored copy. The copy is never
// refreshed, so it is written whole or not at all.
std::string StoreCopy(const std::filesystem::path& path,
                      const engine::Result<engine::PackagedFileSource::Bytes>& fetched) {
    if (!fetched) {
        return "it cannot be copied out of the package: " + fetched.error();
    }
    const auto& bytes = fetched.value();
    std::error_code ec;
    // The result in ec is not read: if the folder could not be made, the write below fails and
    // supplies the error.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::string error;
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!engine::WriteFileAtomically(path, view, &error)) {
        return "its copy cannot be written: " + error;
    }
    return {};
}

}  // namespace

BundleFolders BundleFolders::ForThisMachine() {
    // packaged stays null here, so on a phone the caller has to set it before a missing copy can
    // be fetched.
    BundleFolders folders;
    folders.persistentData = engine::DataFolder();
    folders.appData = engine::AppDataFolder();
    folders.streamingAssets = engine::StreamingAssetsFolder();
    return folders;
}

std::filesystem::path BundleFolders::StartupPicture() const {
    return appData / "StreamingAssets" / "startup.png";
}

PreparedPath PrepareBundlePath(const BundleFolders& folders, const std::string& fileName) {
    PreparedPath prepared;
    switch (folders.platform) {
        case engine::PlatformKind::Desktop:
            prepared.path = folders.appData / "StreamingAssets" / fileName;
            return prepared;
        case engine::PlatformKind::Android:
        case engine::PlatformKind::IPhone:
            break;
    }
    prepared.path = folders.persistentData / fileName;
    std::error_code ec;
    if (std::filesystem::exists(prepared.path, ec)) {
        return prepared;
    }
    if (folders.packaged == nullptr) {
        prepared.error = "it cannot be copied out of the package: no packaged-file source";
        return prepared;
    }
    if (folders.platform == engine::PlatformKind::Android) {
        const std::string url = "jar:file://" + folders.appData.string() + "!/assets/" + fileName;
        prepared.error = StoreCopy(prepared.path, folders.packaged->Request(url));
    } else {
        prepared.error =
            StoreCopy(prepared.path, folders.packaged->Read(folders.streamingAssets / fileName));
    }
    return prepared;
}

}  // namespace NUX::TARVIO
