#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/AssetKind.h"

namespace engine {

// Builds bundle bytes (BUNDLE_FORMAT.md) for the build-time packer: add
// assets and scene paths, then take the bytes. Refuses what the loader would
// refuse, so every bundle it makes loads.
class BundleWriter {
  public:
    // False (nothing added) for an empty, too long or repeated name.
    bool Add(std::string name, AssetKind kind, std::span<const std::uint8_t> bytes);
    bool AddText(std::string name, std::string_view text);
    // False (nothing added) for an empty, too long or repeated path.
    bool AddScenePath(std::string path);

    // The whole bundle, little-endian.
    std::vector<std::uint8_t> ToBytes() const;

  private:
    struct Entry {
        std::string name;
        AssetKind kind;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Entry> entries_;
    std::vector<std::string> scenePaths_;
};

}  // namespace engine
