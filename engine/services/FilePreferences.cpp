/*
 * Loads a map of preferences from one file when the object is made, and writes the whole map back
 * on each successful Save(). Load() decodes the file; an oversized or undecodable one goes through
 * Salvage() first and MoveAside() second, since the move reports the salvaged count. If the move
 * fails, savingBlocked_ makes later saves refuse, so the file stays as it was found. Moves and
 * writes resolve links first and act on the real file in its own folder.
 */
#include "engine/services/FilePreferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/services/KeptAside.h"
#include "engine/services/PlatformFolders.h"
#include "engine/services/PreferencesFormat.h"
#include "engine/services/PreferencesSalvage.h"

namespace engine {
namespace {

// Reads at most `limit` bytes of a file that is too large to read whole, for
// its values to be salvaged.
std::string ReadStart(const std::filesystem::path& path, std::size_t limit) {
    std::string text;
    // O_NONBLOCK keeps the open from waiting for a writer, should the path have become a FIFO
    // since Load() looked at it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return text;
    }
    text.resize(limit);
    std::size_t got = 0;
    while (got < limit) {
        const ssize_t n = ::read(fd, text.data() + got, limit - got);
        // A signal interrupted the read before any byte came; the same range is asked for again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // End of file and a read error end the loop alike: whatever was read so far is still worth
        // salvaging.
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Cuts off the zero bytes that resize() put after the part really read.
    text.resize(got);
    return text;
}

// The most of a too-large file read for its values.
constexpr std::size_t kMaxSalvageBytes = 2 * kMaxPreferencesBytes;

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path file)
    : FilePreferences(std::move(file),
                      [](const std::filesystem::path& path, std::string* text, std::string* error) {
                          // The same cap that Load() checks beforehand goes to the reader too, as
                          // the file may grow between the check and the read.
                          return ReadWholeFile(path, text, kMaxPreferencesBytes, error);
                      }) {}

FilePreferences::FilePreferences(std::filesystem::path file, const FileReader& read)
    : file_(std::move(file)) {
    RemoveStaleTemporaries(file_);
    // Save() writes beside the link's target, not beside the link, so leftovers can lie in that
    // folder as well.
    if (const auto real = FollowLinks(file_); real && *real != file_) {
        RemoveStaleTemporaries(*real);
    }
    Load(read);
}

std::filesystem::path FilePreferences::DefaultFile() {
    return DataFolder() / "prefs.json";
}

bool FilePreferences::LastSaveFoundDiskFull() const {
    // Save() clears lastErrno_ as it begins, so this speaks of the latest attempt only; it is
    // false before the first one.
    return lastErrno_ == ENOSPC || lastErrno_ == EDQUOT;
}

FilePreferences FilePreferences::InDataFolder() {
    return FilePreferences(DefaultFile());
}

void FilePreferences::Load(const FileReader& read) {
    std::error_code ec;
    // status() follows links, so a link whose target does not exist counts as a first run, and
    // Save() can then create the target.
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
    std::error_code sizeError;
    // When the size cannot be told, the check is passed over and the reader decides.
    if (const std::uintmax_t size = std::filesystem::file_size(file_, sizeError);
        !sizeError && size > kMaxPreferencesBytes) {
        // Must come before MoveAside(): ReadStart() opens the file by the name that the move takes
        // away.
        Salvage(ReadStart(file_, kMaxSalvageBytes));
        MoveAside("is larger than " + std::to_string(kMaxPreferencesBytes) + " bytes");
        return;
    }
    std::string text;
    std::string why;
    // Without any text there is nothing to salvage, so the store starts empty here.
    if (!read(file_, &text, &why)) {
        MoveAside("cannot be read (" + why + ")");
        return;
    }
    Result<PreferenceMap> decoded = DecodePreferences(text);
    if (!decoded) {
        Salvage(text);
        MoveAside("is corrupt (" + decoded.error() + ")");
        return;
    }
    values_ = std::move(decoded.value());
}

void FilePreferences::Salvage(std::string_view text) {
    // The type needs its namespace because the member function of the same name hides it in this
    // scope.
    engine::Salvage salvage = SalvagePreferences(text);
    values_ = std::move(salvage.values);
    salvaged_ = values_.size();
}

std::string FilePreferences::KeepAside(const std::string& kind, const std::string& text) {
    // Writes a new file beside the real one and leaves the preferences file itself untouched. For
    // prefs.json and kind "match" the name begins "prefs.json.damaged-match-". The answer is the
    // bare file name, or empty when nothing could be kept.
    const std::filesystem::path real = FollowLinks(file_).value_or(file_);
    std::string error;
    const std::filesystem::path aside = WriteAside(real, "damaged-" + kind, text, &error);
    if (aside.empty()) {
        Log::Warning("preferences", "cannot keep the damaged ", kind, " of ", file_.string(),
                     " aside: ", error);
        return {};
    }
    Log::Warning("preferences", "the ", kind, " stored in ", file_.string(),
                 " was damaged; kept it in ", aside.string());
    return aside.filename().string();
}

// Keeps the unusable file for a person to look at instead of overwriting it.
// Behind a link it is the file the link leads to that moves, in its folder.
void FilePreferences::MoveAside(const std::string& reason) {
    const std::filesystem::path real = FollowLinks(file_).value_or(file_);
    const std::filesystem::path aside = FreeAsideName(real, "corrupt");
    std::error_code ec;
    // The new name is in the same folder, so this is a plain rename within one file system and the
    // content is never copied.
    std::filesystem::rename(real, aside, ec);
    if (ec) {
        // Nothing resets this flag, so saving stays off for the life of the object.
        savingBlocked_ = true;
        Log::Warning("preferences", file_.string(), " ", reason,
                     ", and it could not be moved aside (", ec.message(),
                     "). Starting with empty preferences; nothing will be saved over that "
                     "file, so what it holds is kept. Fix or move that file and restart.");
        return;
    }
    movedAside_ = aside;
    // Runs after the rename so that the new copy is counted among those kept.
    TrimKeptAside(real, "corrupt");
    Log::Warning("preferences", file_.string(), " ", reason, "; moved it to ", aside.string(),
                 " and starting with the ", salvaged_, " values read back from it");
}

bool FilePreferences::Save() {
    lastErrno_ = 0;
    if (savingBlocked_) {
        // Already reported when the store opened.
        lastError_ = "not saved: " + file_.string() + " could be neither read nor moved aside";
        return false;
    }
    if (const int fault = fault_ ? fault_() : 0; fault != 0) {
        lastErrno_ = fault;
        lastError_ = "cannot write " + file_.string() + ": " + std::strerror(fault);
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
    // The text is complete before the file is touched; an encoder that throws costs this save but
    // not the old content.
    try {
        text = EncodePreferences(values_);
    } catch (const std::exception& error) {
        lastError_ = std::string("cannot encode preferences: ") + error.what();
        return false;
    }
    return WriteFileAtomically(*real, text, &lastError_, hook_, &lastErrno_);
}

}  // namespace engine
