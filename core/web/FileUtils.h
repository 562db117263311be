#pragma once

#include <filesystem>

#include "core/web/Picture.h"

namespace NUX::CORE {

// The picture cache on disk.
class FileUtils {
  public:
    // The picture in the file; nullptr when the folder or the file is missing,
    // unreadable, or not a picture.
    static PicturePtr LoadImage(const std::filesystem::path& filePath);

    // Writes the picture as PNG, creating the folder when missing and replacing
    // any file there. False only when there is no picture: a cache that cannot
    // be written just means a download next time. The file is written beside
    // and renamed into place, so a reader never sees half a picture.
    static bool SaveImage(const std::filesystem::path& filePath, const PicturePtr& tex);
};

}  // namespace NUX::CORE
