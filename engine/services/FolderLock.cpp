#include "engine/services/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder, const char* fileName) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        // A folder that is missing has no holder: making it touches nobody's.
        std::filesystem::create_directories(folder, ec);
    }
    const std::filesystem::path file = folder / fileName;
    // Close-on-exec: a browser the game starts must not keep the lock after it.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0 && (errno == EACCES || errno == EROFS)) {
        fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);  // a lock needs no writing
    }
    if (fd_ < 0) {
        return;
    }
    int taken;
    do {
        taken = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (taken != 0 && errno == EINTR);
    if (taken == 0) {
        outcome_ = Outcome::Held;
        return;
    }
    outcome_ = errno == EWOULDBLOCK ? Outcome::Busy : Outcome::Unavailable;
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing the last descriptor drops the lock
    }
}

}  // namespace engine
