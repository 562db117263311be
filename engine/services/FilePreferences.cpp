#include "engine/services/FilePreferences.h"

#include <cerrno>
#include <ctime>
#include <exception>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/services/PlatformFolders.h"
#include "engine/services/PreferencesFormat.h"

namespace engine {
namespace {

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path file)
    : FilePreferences(std::move(file),
                      [](const std::filesystem::path& path, std::string* text, std::string* error) {
                          return ReadWholeFile(path, text, kMaxPreferencesBytes, error);
                      }) {}

FilePreferences::FilePreferences(std::filesystem::path file, const FileReader& read)
    : file_(std::move(file)) {
    RemoveStaleTemporaries(file_);
    if (const auto real = FollowLinks(file_); real && *real != file_) {
        RemoveStaleTemporaries(*real);
    }
    Load(read);
}

std::filesystem::path FilePreferences::DefaultFile() {
    return DataFolder() / "prefs.json";
}

bool FilePreferences::LastSaveFoundDiskFull() const {
    return lastErrno_ == ENOSPC || lastErrno_ == EDQUOT;
}

FilePreferences FilePreferences::InDataFolder() {
    return FilePreferences(DefaultFile());
}

void FilePreferences::Load(const FileReader& read) {
    std::error_code ec;
    std::filesystem::file_status status = std::filesystem::status(file_, ec);
    if (!std::filesystem::exists(status)) {
        return;  // first run
    }
    if (!std::filesystem::is_regular_file(status)) {
        // Not ours to move: Save() will report that it cannot replace it.
        Log::Warning("preferences", file_.string(),
                     " is not a regular file; starting with empty preferences");
        return;
    }
    std::string text;
    std::string why;
    if (!read(file_, &text, &why)) {
        MoveAside("cannot be read (" + why + ")");
        return;
    }
    Result<PreferenceMap> decoded = DecodePreferences(text);
    if (!decoded) {
        MoveAside("is corrupt (" + decoded.error() + ")");
        return;
    }
    values_ = std::move(decoded.value());
}

// Keeps the unusable file for a person to look at instead of overwriting it.
// Behind a link it is the file the link leads to that moves, in its folder.
void FilePreferences::MoveAside(const std::string& reason) {
    const std::filesystem::path real = FollowLinks(file_).value_or(file_);
    std::string base = real.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path aside = base;
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(aside, ec) && n < 1000; ++n) {
        aside = base + "-" + std::to_string(n);
    }
    std::filesystem::rename(real, aside, ec);
    if (ec) {
        savingBlocked_ = true;
        Log::Warning("preferences", file_.string(), " ", reason,
                     ", and it could not be moved aside (", ec.message(),
                     "). Starting with empty preferences; nothing will be saved over that "
                     "file, so what it holds is kept. Fix or move that file and restart.");
        return;
    }
    movedAside_ = aside;
    Log::Warning("preferences", file_.string(), " ", reason, "; moved it to ", aside.string(),
                 " and starting with empty preferences");
}

bool FilePreferences::Save() {
    lastErrno_ = 0;
    if (savingBlocked_) {
        // Already reported when the store opened.
        lastError_ = "not saved: " + file_.string() + " could be neither read nor moved aside";
        return false;
    }
    // A link stays a link: the file it leads to is replaced, in its own folder.
    const std::optional<std::filesystem::path> real = FollowLinks(file_);
    if (!real) {
        lastError_ = "not saved: " + file_.string() + " is a link that leads round in a loop";
        return false;
    }
    std::error_code ec;
    if (real->has_parent_path()) {
        std::filesystem::create_directories(real->parent_path(), ec);  // a failure shows below
    }
    std::string text;
    try {
        text = EncodePreferences(values_);
    } catch (const std::exception& error) {
        lastError_ = std::string("cannot encode preferences: ") + error.what();
        return false;
    }
    return WriteFileAtomically(*real, text, &lastError_, hook_, &lastErrno_);
}

}  // namespace engine
