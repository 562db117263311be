#pragma once

#include <cstdint>
#include <filesystem>

#include "core/web/Picture.h"

namespace NUX::CORE {

// The picture cache on disk: a folder of its own (the parent of each path
// given), worked on through a handle of the folder, so that a link in it or
// in its place never leads outside. A link or any file but a folder where
// the folder should be is moved aside ("<folder>.moved-<time>") and a fresh
// folder made; files are opened, replaced and removed within the folder,
// links never followed.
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
