#include "core/web/FileUtils.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace NUX::CORE {

PicturePtr FileUtils::LoadImage(const std::filesystem::path& filePath) {
    std::error_code error;
    if (!std::filesystem::is_directory(
            filePath.parent_path().empty() ? "." : filePath.parent_path(), error) ||
        !std::filesystem::is_regular_file(filePath, error)) {
        return nullptr;
    }
    std::ifstream in(filePath, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) {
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

}  // namespace NUX::CORE
