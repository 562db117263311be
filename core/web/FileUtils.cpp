#include "core/web/FileUtils.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/RegularFile.h"

namespace NUX::CORE {

PicturePtr FileUtils::LoadImage(const std::filesystem::path& filePath) {
    std::vector<std::uint8_t> bytes;
    if (!ReadRegularFile(filePath, Picture::kMaxBytes, &bytes)) {
        return nullptr;
    }
    return Picture::FromPng(bytes);
}

bool FileUtils::SaveImage(const std::filesystem::path& filePath, const PicturePtr& tex) {
    if (!tex) {
        return false;
    }
    std::error_code error;
    if (!filePath.parent_path().empty()) {
        std::filesystem::create_directories(filePath.parent_path(), error);
    }
    std::filesystem::path temporary = filePath;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(tex->png.data()),
                  static_cast<std::streamsize>(tex->png.size()));
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, error);
            return true;
        }
    }
    std::filesystem::rename(temporary, filePath, error);
    if (error) {
        std::filesystem::remove(temporary, error);
    }
    return true;
}

int FileUtils::TrimCache(const std::filesystem::path& folder, std::uintmax_t maxBytes,
                         const std::filesystem::path& keep) {
    struct Cached {
        std::filesystem::path path;
        std::uintmax_t size;
        std::filesystem::file_time_type written;
    };
    std::vector<Cached> files;
    std::uintmax_t total = 0;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::filesystem::path& path = it->path();
        const std::string extension = path.extension().string();
        std::error_code fileError;
        if ((extension != ".png" && extension != ".part") || it->is_symlink(fileError) ||
            !it->is_regular_file(fileError)) {
            continue;
        }
        const std::uintmax_t size = it->file_size(fileError);
        const auto written = it->last_write_time(fileError);
        if (fileError) {
            continue;
        }
        total += size;
        files.push_back({path, size, written});
    }
    std::sort(files.begin(), files.end(),
              [](const Cached& a, const Cached& b) { return a.written < b.written; });
    int removed = 0;
    for (const Cached& file : files) {
        if (total <= maxBytes) {
            break;
        }
        if (file.path == keep) {
            continue;
        }
        std::error_code removeError;
        if (std::filesystem::remove(file.path, removeError)) {
            total -= file.size;
            ++removed;
        }
    }
    return removed;
}

}  // namespace NUX::CORE
