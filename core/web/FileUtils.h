#pragma once

#include <cstdint>
#include <filesystem>

#include "core/web/Picture.h"

namespace NUX::CORE {

// The picture cache on disk.
class FileUtils {
  public:
    // The picture in the file; nullptr when the folder or the file is missing,
    // unreadable, not a regular file, larger than Picture::kMaxBytes, or not
    // a picture.
    static PicturePtr LoadImage(const std::filesystem::path& filePath);

    // Writes the picture as PNG, creating the folder when missing and replacing
    // any file there. False only when there is no picture: a cache that cannot
    // be written just means a download next time. The file is written beside
    // and renamed into place, so a reader never sees half a picture.
    static bool SaveImage(const std::filesystem::path& filePath, const PicturePtr& tex);

    // Keeps the cache folder within maxBytes: removes its oldest pictures
    // (and pieces of interrupted writes) until the rest fit, never `keep`.
    // Other files and sub-folders are left alone. Returns how many went.
    static int TrimCache(const std::filesystem::path& folder, std::uintmax_t maxBytes,
                         const std::filesystem::path& keep = {});
};

}  // namespace NUX::CORE
