#include "engine/services/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Closes a file descriptor on every path out of a function.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // Closes now so that a failing close is seen; false when it failed.
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

std::string Describe(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// A name in the same folder that no other writer in this or another process uses.
std::filesystem::path TempPathFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    std::ostringstream name;
    name << path.filename().string() << ".tmp-" << ::getpid() << "-" << counter++;
    return path.parent_path() / name.str();
}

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

// Writes and syncs a new temporary file; its path in `temp`.
bool WriteTemp(const std::filesystem::path& path, std::string_view contents,
               std::filesystem::path* temp, std::string* error) {
    *temp = TempPathFor(path);
    FileDescriptor fd(::open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.get() < 0) {
        *error = Describe("cannot create", *temp);
        return false;
    }
    bool ok = WriteAll(fd.get(), contents) && ::fsync(fd.get()) == 0;
    if (!ok) {
        *error = Describe("cannot write", *temp);
    }
    if (!fd.Close() && ok) {
        *error = Describe("cannot close", *temp);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp->c_str());
    }
    return ok;
}

// Makes the rename itself durable.
bool SyncFolder(const std::filesystem::path& path, std::string* error) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0 || ::fsync(fd.get()) != 0) {
        *error = Describe("cannot sync folder", folder);
        return false;
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         std::string* error, const AtomicWriteHook& hook) {
    std::string ignored;
    if (error == nullptr) {
        error = &ignored;
    }
    error->clear();
    std::filesystem::path temp;
    if (!WriteTemp(path, contents, &temp, error)) {
        return false;
    }
    if (hook) {
        hook(AtomicWriteStep::TempWritten);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        *error = Describe("cannot replace", path);
        ::unlink(temp.c_str());
        return false;
    }
    if (hook) {
        hook(AtomicWriteStep::Renamed);
    }
    return SyncFolder(path, error);
}

bool CreateFileAtomically(const std::filesystem::path& path, std::string_view contents,
                          std::string* error) {
    std::string ignored;
    if (error == nullptr) {
        error = &ignored;
    }
    error->clear();
    std::filesystem::path temp;
    if (!WriteTemp(path, contents, &temp, error)) {
        return false;
    }
    // link() fails when the name exists, so a racing writer never gets clobbered.
    int linked = ::link(temp.c_str(), path.c_str());
    int linkError = errno;
    ::unlink(temp.c_str());
    if (linked != 0) {
        errno = linkError;
        if (linkError != EEXIST) {
            *error = Describe("cannot create", path);
        }
        return false;
    }
    return SyncFolder(path, error);
}

bool ReadWholeFile(const std::filesystem::path& path, std::string* contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        return false;
    }
    *contents = std::move(buffer).str();
    return true;
}

}  // namespace engine
