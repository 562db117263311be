/*
 * Replaces or creates files by way of a temporary in the same folder, and removes temporaries
 * whose writers are gone. WriteTempWith creates, fills, syncs and closes the temporary; after that
 * WriteFileAtomically renames it over the target, CreateFileAtomically links it to the target
 * name, and TryWriteTemporary deletes it. Both writers finish with SyncFolder. RemoveStale parses
 * the names that TempPathFor builds, so the two have to agree on the pattern.
 */
#include "engine/services/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <limits>
#include <sstream>
#include <string_view>

#include "base/FileDescriptor.h"
#include "base/RegularFile.h"

namespace engine {
namespace {

using NUX::CORE::FileDescriptor;

// Takes the reason from errno, so it has to run before another system call replaces it.
std::string Describe(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Temporaries are "<name>.tmp-<pid>-<n>".
constexpr const char* kTempInfix = ".tmp-";

// A name in the same folder that no other writer in this or another process uses.
std::filesystem::path TempPathFor(const std::filesystem::path& path) {
    // The process id separates processes and the counter separates writers within one, across
    // threads too. The first temporary for "save.dat" in process 412 is "save.dat.tmp-412-0".
    static std::atomic<unsigned> counter{0};
    std::ostringstream name;
    name << path.filename().string() << kTempInfix << ::getpid() << "-" << counter++;
    return path.parent_path() / name.str();
}

// Reads "<pid>-<n>", the part of a temporary's name after the infix.
bool ParseTempSuffix(std::string_view suffix, pid_t* pid) {
    // "412-0" splits into 412 and 0, while "412", "-0" and "412-" are refused.
    const std::size_t dash = suffix.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == suffix.size()) {
        return false;
    }
    const auto digits = [](std::string_view text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Since only digits pass, a second dash as in "412-0-1" is refused as well.
    if (!digits(suffix.substr(0, dash)) || !digits(suffix.substr(dash + 1))) {
        return false;
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(suffix.data(), suffix.data() + dash, value);
    // Zero and negative ids have to be refused because kill() takes them to mean groups of
    // processes. The upper limit keeps the cast from turning a large number into some other id.
    if (error != std::errc{} || value <= 0 || value > std::numeric_limits<pid_t>::max()) {
        return false;
    }
    *pid = static_cast<pid_t>(value);
    return true;
}

// True while another live process has this id. This process counts as gone:
// nothing of ours is being written while a store opens.
bool IsRunningOtherProcess(pid_t pid) {
    if (pid == ::getpid()) {
        return false;
    }
    // Signal 0 sends nothing and only tests whether the process exists. EPERM means that it does
    // exist but may not be signalled by us.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// write() may accept only part of the data, so the loop goes on from where it stopped, and an
// interrupted call is repeated. Empty contents succeed without a call.
bool WriteAll(int fd, std::string_view contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// The errno of a failed step, kept past the clean-up calls that follow it.
struct Failure {
    // Must not be null; the public functions substitute a local string when the caller passes
    // none. The code may be null.
    std::string* text;
    int* code;
    void Set(const char* what, const std::filesystem::path& path) const {
        // Copied first, since building the message may change errno.
        const int number = errno;
        *text = Describe(what, path);
        if (code != nullptr) {
            *code = number;
        }
    }
};

// Writes and syncs a new temporary file; its path in `temp`. `write` fills it.
template <class Write>
bool WriteTempWith(const std::filesystem::path& path, std::filesystem::path* temp, Failure failure,
                   Write write) {
    *temp = TempPathFor(path);
    // O_EXCL makes an existing name an error instead of overwriting it. Mode 0600 limits access to
    // the owner, and the final file keeps that mode because rename and link carry over the same
    // inode.
    FileDescriptor fd(::open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.get() < 0) {
        failure.Set("cannot create", *temp);
        return false;
    }
    // The contents have to be on disk before the file gets its final name; otherwise a crash could
    // leave that name on incomplete data.
    bool ok = write(fd.get()) && ::fsync(fd.get()) == 0;
    if (!ok) {
        failure.Set("cannot write", *temp);
    }
    // The file is closed even after a failed write, but a close error is reported only when
    // nothing failed earlier, so the first reason is kept.
    if (!fd.Close() && ok) {
        failure.Set("cannot close", *temp);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp->c_str());
    }
    return ok;
}

bool WriteTemp(const std::filesystem::path& path, std::string_view contents,
               std::filesystem::path* temp, Failure failure) {
    return WriteTempWith(path, temp, failure,
                         [contents](int fd) { return WriteAll(fd, contents); });
}

// Makes the rename itself durable.
bool SyncFolder(const std::filesystem::path& path, Failure failure) {
    // A bare file name has an empty parent, which stands for the current folder.
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0 || ::fsync(fd.get()) != 0) {
        failure.Set("cannot sync folder", folder);
        return false;
    }
    return true;
}

// Removes from `folder` the temporaries whose file name `wanted` accepts and
// whose writer is gone.
template <class Wanted>
int RemoveStale(const std::filesystem::path& folder, Wanted wanted) {
    // A folder that cannot be opened gives 0, and an error while listing ends the loop with the
    // count so far.
    std::error_code ec;
    std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec);
    int removed = 0;
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The last infix counts, because the target's own name may contain one:
        // "a.tmp-1.tmp-412-0" belongs to "a.tmp-1".
        const std::size_t infix = name.rfind(kTempInfix);
        if (infix == std::string::npos || infix == 0 || !wanted(name.substr(0, infix))) {
            continue;
        }
        pid_t writer = 0;
        if (!ParseTempSuffix(std::string_view(name).substr(infix + std::strlen(kTempInfix)),
                             &writer) ||
            IsRunningOtherProcess(writer)) {
            continue;
        }
        std::error_code typeError;
        // is_regular_file() follows links, so links need the second test to be left alone.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) {
            continue;
        }
        if (::unlink(it->path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         std::string* error, const AtomicWriteHook& hook, int* errorCode) {
    std::string ignored;
    if (error == nullptr) {
        error = &ignored;
    }
    error->clear();
    if (errorCode != nullptr) {
        *errorCode = 0;
    }
    const Failure failure{error, errorCode};
    std::filesystem::path temp;
    if (!WriteTemp(path, contents, &temp, failure)) {
        return false;
    }
    if (hook) {
        hook(AtomicWriteStep::TempWritten);
    }
    // Both names are in one folder, so the rename stays within one file system and swaps the file
    // in a single step. The error is recorded before unlink() can change errno.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        failure.Set("cannot replace", path);
        ::unlink(temp.c_str());
        return false;
    }
    if (hook) {
        hook(AtomicWriteStep::Renamed);
    }
    return SyncFolder(path, failure);
}

bool TryWriteTemporary(const std::filesystem::path& path, std::size_t bytes, std::string* error,
                       int* errorCode) {
    std::string ignored;
    if (error == nullptr) {
        error = &ignored;
    }
    error->clear();
    if (errorCode != nullptr) {
        *errorCode = 0;
    }
    std::filesystem::path temp;
    const bool written = WriteTempWith(path, &temp, {error, errorCode}, [bytes](int fd) {
        // Zeros are written in blocks of at most 65536 bytes, so a large size needs little memory:
        // 100000 bytes go out as 65536 and then 34464. For 0 bytes the loop does not run.
        const std::string block(std::min<std::size_t>(bytes, 1u << 16), '\0');
        for (std::size_t left = bytes; left > 0;) {
            const std::size_t part = std::min(left, block.size());
            if (!WriteAll(fd, std::string_view(block.data(), part))) {
                return false;
            }
            left -= part;
        }
        return true;
    });
    // After a failure WriteTempWith has already removed the file.
    if (written) {
        ::unlink(temp.c_str());
    }
    return written;
}

bool CreateFileAtomically(const std::filesystem::path& path, std::string_view contents,
                          std::string* error) {
    std::string ignored;
    if (error == nullptr) {
        error = &ignored;
    }
    error->clear();
    const Failure failure{error, nullptr};
    std::filesystem::path temp;
    if (!WriteTemp(path, contents, &temp, failure)) {
        return false;
    }
    // link() fails when the name exists, so a racing writer never gets clobbered.
    int linked = ::link(temp.c_str(), path.c_str());
    // Saved because the unlink below may change errno, then restored for Describe. The temporary
    // name goes in either case; after a successful link the file lives on under its final name.
    int linkError = errno;
    ::unlink(temp.c_str());
    if (linked != 0) {
        errno = linkError;
        if (linkError != EEXIST) {
            *error = Describe("cannot create", path);
        }
        return false;
    }
    return SyncFolder(path, failure);
}

std::optional<std::filesystem::path> FollowLinks(const std::filesystem::path& path) {
    constexpr int kMaxLinks = 40;  // as the kernel allows
    std::filesystem::path at = path;
    // Pass number n looks at the path after n links, so a chain of 40 resolves and one of 41 gives
    // nullopt, as does a loop.
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        std::error_code ec;
        // symlink_status() does not follow the link, and a missing path is not a link, so a
        // dangling link yields its absent target.
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(at, ec))) {
            return at;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(at, ec);
        if (ec) {
            return std::nullopt;
        }
        // A relative target counts from the link's own folder: "/data/save" pointing to "v2/save"
        // leads to "/data/v2/save".
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    return std::nullopt;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string* contents, std::size_t maxBytes,
                   std::string* error) {
    // The size cap and the output string are in the opposite order here.
    return NUX::CORE::ReadRegularFile(path, maxBytes, contents, error);
}

int RemoveStaleTemporaries(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    return RemoveStale(path.parent_path(), [&name](const std::string& of) { return of == name; });
}

int RemoveStaleTemporariesIn(const std::filesystem::path& folder) {
    // Accepts every target name; the checks on suffix, writer and file type in RemoveStale still
    // apply.
    return RemoveStale(folder, [](const std::string&) { return true; });
}

}  // namespace engine
