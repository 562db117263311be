#include "core/web/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "base/FileDescriptor.h"
#include "base/RegularFile.h"

namespace NUX::CORE {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Moves what stands where the cache folder should be out of the way, under
// a name of its own beside it; false when it could not be moved.
bool MoveAside(const std::filesystem::path& folder) {
    const std::string base = folder.string() + ".moved-" + std::to_string(std::time(nullptr));
    for (int n = 0; n < 100; ++n) {
        const std::string to = n == 0 ? base : base + "-" + std::to_string(n);
        if (::renameat2(AT_FDCWD, folder.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

// The cache folder, opened as a real folder: a link (wherever it leads) or
// a file of another kind in its place is moved aside and a fresh folder
// made there. A missing folder is made only when `create`. Invalid when
// there is no such folder to be had.
FileDescriptor OpenCacheFolder(const std::filesystem::path& folder, bool create) {
    int fd = ::open(folder.c_str(), kFolderFlags);
    if (fd >= 0) {
        return FileDescriptor(fd);
    }
    struct stat info {};
    if (::lstat(folder.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode) || !MoveAside(folder)) {
            return FileDescriptor(-1);  // a folder that cannot be opened, or stuck in the way
        }
    } else if (errno != ENOENT || !create) {
        return FileDescriptor(-1);
    }
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return FileDescriptor(-1);
    }
    return FileDescriptor(::open(folder.c_str(), kFolderFlags));
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

bool IsCacheFile(const std::string& name) {
    const auto endsWith = [&](const char* tail) {
        const std::string t(tail);
        return name.size() > t.size() && name.compare(name.size() - t.size(), t.size(), t) == 0;
    };
    return endsWith(".png") || endsWith(".part");
}

}  // namespace

PicturePtr FileUtils::LoadImage(const std::filesystem::path& filePath) {
    const FileDescriptor folder = OpenCacheFolder(filePath.parent_path(), false);
    std::vector<std::uint8_t> bytes;
    if (!folder.ok() || !ReadRegularFileAt(folder.get(), filePath.filename().string(),
                                           Picture::kMaxBytes, &bytes)) {
        return nullptr;
    }
    return Picture::FromPng(bytes);
}

bool FileUtils::SaveImage(const std::filesystem::path& filePath, const PicturePtr& tex) {
    if (!tex) {
        return false;
    }
    const FileDescriptor folder = OpenCacheFolder(filePath.parent_path(), true);
    const std::string name = filePath.filename().string();
    if (!folder.ok() || name.empty()) {
        return true;  // not cached: a download next time
    }
    const std::string temporary = name + ".part";
    ::unlinkat(folder.get(), temporary.c_str(), 0);  // a piece left, or a link put there
    const FileDescriptor out(::openat(folder.get(), temporary.c_str(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!out.ok()) {
        return true;
    }
    // Renamed over the old file (or a link in its place, never through it).
    if (!WriteAll(out.get(), tex->png) ||
        ::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0) {
        ::unlinkat(folder.get(), temporary.c_str(), 0);
    }
    return true;
}

int FileUtils::TrimCache(const std::filesystem::path& folder, std::uintmax_t maxBytes,
                         const std::filesystem::path& keep) {
    const FileDescriptor dir = OpenCacheFolder(folder, false);
    if (!dir.ok()) {
        return 0;
    }
    struct Cached {
        std::string name;
        std::uintmax_t size;
        timespec written;
    };
    std::vector<Cached> files;
    std::uintmax_t total = 0;
    // The listing gets a descriptor of its own: closedir closes it.
    DIR* listing = ::fdopendir(::dup(dir.get()));
    if (listing == nullptr) {
        return 0;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        struct stat info {};
        if (!IsCacheFile(name) ||
            ::fstatat(dir.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode)) {
            continue;  // links, folders and other files are not the cache's
        }
        total += static_cast<std::uintmax_t>(info.st_size);
        files.push_back({name, static_cast<std::uintmax_t>(info.st_size), info.st_mtim});
    }
    ::closedir(listing);
    std::sort(files.begin(), files.end(), [](const Cached& a, const Cached& b) {
        return a.written.tv_sec != b.written.tv_sec ? a.written.tv_sec < b.written.tv_sec
                                                    : a.written.tv_nsec < b.written.tv_nsec;
    });
    const std::string kept = keep.filename().string();
    int removed = 0;
    for (const Cached& file : files) {
        if (total <= maxBytes) {
            break;
        }
        if (file.name == kept) {
            continue;
        }
        if (::unlinkat(dir.get(), file.name.c_str(), 0) == 0) {
            total -= file.size;
            ++removed;
        }
    }
    return removed;
}

}  // namespace NUX::CORE
