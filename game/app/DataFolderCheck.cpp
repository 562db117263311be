/*
 * Tests before play whether the data folder can take a save, and clears away what interrupted
 * writes left in it. CheckDataFolder stops at the first problem it finds; its last test writes a
 * temporary as large as the current preferences file. Both functions follow links on that file,
 * because the real one may lie in another folder, which then needs the same test or clearing.
 */
#include "game/app/DataFolderCheck.h"

#include <system_error>

#include "core/web/WebService.h"
#include "engine/services/AtomicFile.h"

namespace NUX::TARVIO {
namespace {

constexpr const char* kPreferencesName = "prefs.json";
// The write check's temporaries are named after this (never a file of its own).
constexpr const char* kWriteCheckName = ".tarvio-write-test";

}  // namespace

DataFolderVerdict CheckDataFolder(const std::filesystem::path& folder) {
    DataFolderVerdict verdict;
    std::error_code ec;
    // Tested before create_directories, so that a plain file at this path gets a clear message
    // instead of a system error.
    if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec)) {
        verdict.folderProblem = "it is not a folder";
        return verdict;
    }
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        verdict.folderProblem = ec.message();
        return verdict;
    }
    const std::filesystem::path file = folder / kPreferencesName;
    const std::optional<std::filesystem::path> real = engine::FollowLinks(file);
    if (!real) {
        verdict.fileProblem = file.string() + " is a link that leads round in a loop";
        return verdict;
    }
    const std::filesystem::file_status status = std::filesystem::status(*real, ec);
    if (std::filesystem::is_directory(status)) {
        verdict.fileProblem = file.string() + " is a folder, where the game keeps its data file";
        return verdict;
    }
    // The next save needs room for a whole new copy beside the old one.
    const std::uintmax_t size =
        std::filesystem::is_regular_file(status) ? std::filesystem::file_size(*real, ec) : 0;
    std::string error;
    // A size that cannot be read counts as 0, so this still tests that the folder takes a write.
    if (!engine::TryWriteTemporary(folder / kWriteCheckName, ec ? 0 : size, &error)) {
        verdict.folderProblem = error;
        return verdict;
    }
    // When the file is a link into another folder, that folder has to take the same write.
    if (real->parent_path() != folder &&
        !engine::TryWriteTemporary(real->parent_path() / kWriteCheckName, ec ? 0 : size, &error)) {
        verdict.folderProblem = error;
    }
    return verdict;
}

int RemoveStaleWrites(const std::filesystem::path& folder) {
    int removed = engine::RemoveStaleTemporariesIn(folder);
    if (const auto real = engine::FollowLinks(folder / kPreferencesName);
        real && real->parent_path() != folder) {
        removed += engine::RemoveStaleTemporaries(*real);
    }
    // Pictures are written as "<name>.part" and renamed; only a real folder
    // of the cache is looked into, never one behind a link.
    const std::filesystem::path cache = folder / NUX::CORE::WebService::PROMOTE_SAVE_FOLDER;
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(cache, ec))) {
        return removed;
    }
    for (std::filesystem::directory_iterator it(cache, ec), end; !ec && it != end;
         it.increment(ec)) {
        // Kept apart from ec, which ends the loop: a file that cannot be examined or removed is
        // skipped and the rest are still looked at.
        std::error_code typeError;
        if (it->path().extension() == ".part" && it->is_regular_file(typeError) &&
            !it->is_symlink(typeError) && std::filesystem::remove(it->path(), typeError)) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace NUX::TARVIO
