#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/Result.h"

namespace engine {

// Where a phone build finds the files shipped inside its package. Android
// reaches them only through a web request for a "jar:file://...!/assets/..."
// address; iOS reads them from its read-only streaming-assets folder. The
// desktop reads its installed files in place and needs neither. Tests pass a
// fake to run the phone branches on the desktop.
class PackagedFileSource {
  public:
    using Bytes = std::vector<std::uint8_t>;
    virtual ~PackagedFileSource() = default;

    // The packaged-file request of Android: the whole body of `url`, or why not.
    virtual Result<Bytes> Request(const std::string& url) = 0;
    // The whole-file read of iOS: every byte of `path`, or why not.
    virtual Result<Bytes> Read(const std::filesystem::path& path) = 0;
};

}  // namespace engine
