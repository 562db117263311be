/*
 * Reads a whole file into memory under a size cap. The public functions differ in how they open
 * the file and in the buffer they fill; each hands ReadInto an opening callback. ReadInto runs it,
 * checks the descriptor it got and reads to the end into a local buffer, which replaces the
 * caller's only once everything has succeeded.
 */
#include "base/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/FileDescriptor.h"

namespace NUX::CORE {
namespace {

std::string Describe(const std::filesystem::path& path, const std::string& what) {
    return path.string() + ": " + what;
}

// Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

// Reads the file `open` opens into any contiguous byte buffer; Buffer is
// std::string or a byte vector.
template <class Buffer, class Open>
bool ReadInto(const std::filesystem::path& path, const Open& open, std::size_t maxBytes,
              Buffer* contents, std::string* error) {
    // Stands in for a missing error string, so the failure paths below can write without checking.
    std::string ignored;
    if (error == nullptr) {
        error = &ignored;
    }
    error->clear();
    const int fd = open();
    if (fd < 0) {
        *error = Describe(path, errno == ENOENT ? "no such file" : std::strerror(errno));
        return false;
    }
    const FileDescriptor closer(fd);

    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        *error = Describe(path, std::strerror(errno));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        *error = Describe(path, "not a regular file");
        return false;
    }
    const auto tooLarge = [&] {
        *error = Describe(path, "larger than " + std::to_string(maxBytes) + " bytes");
        return false;
    };
    // The sign is tested first, because a negative size would turn huge in the cast.
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return tooLarge();
    }
    // The size is a hint only (a file may grow, /sys reports 4096): read
    // until the end, one byte past the cap at most.
    Buffer bytes;
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t used = 0;
    for (;;) {
        // A full buffer must grow before the next read: a read of zero bytes returns 0, which
        // would pass for the end of the file.
        if (used == bytes.size()) {
            if (used > maxBytes) {
                return tooLarge();
            }
            // With a cap of 10000 and a reported size of 0, the buffer grows to 4096, 8192, then
            // 10001; filling that last byte proves the file too large.
            bytes.resize(std::min(maxBytes + 1, std::max<std::size_t>(used * 2, 4096)));
        }
        const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (got < 0) {
            // A signal interrupted the read before any byte arrived, so it is simply tried again.
            if (errno == EINTR) {
                continue;
            }
            *error = Describe(path, std::strerror(errno));
            return false;
        }
        if (got == 0) {
            break;
        }
        used += static_cast<std::size_t>(got);
    }
    if (used > maxBytes) {
        return tooLarge();
    }
    // Cuts off the part of the buffer that no read filled.
    bytes.resize(used);
    *contents = std::move(bytes);
    return true;
}

}  // namespace

bool ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string* contents,
                     std::string* error) {
    return ReadInto(
        path, [&] { return ::open(path.c_str(), kReadFlags); }, maxBytes, contents, error);
}

bool ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                     std::vector<std::uint8_t>* contents, std::string* error) {
    return ReadInto(
        path, [&] { return ::open(path.c_str(), kReadFlags); }, maxBytes, contents, error);
}

bool ReadRegularFileAt(int folder, const std::string& name, std::size_t maxBytes,
                       std::vector<std::uint8_t>* contents, std::string* error) {
    // A slash would let the name lead out of the folder. The names . and .. pass here but open
    // folders, which ReadInto refuses as not regular.
    if (name.empty() || name.find('/') != std::string::npos) {
        errno = EINVAL;
        if (error != nullptr) {
            *error = Describe(name, "not a file name");
        }
        return false;
    }
    return ReadInto(
        name, [&] { return ::openat(folder, name.c_str(), kReadFlags | O_NOFOLLOW); }, maxBytes,
        contents, error);
}

}  // namespace NUX::CORE
