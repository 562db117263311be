#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/AssetKind.h"
#include "engine/services/Result.h"

namespace engine {

// One named asset of a bundle. Its bytes stay valid as long as any copy of
// the bundle that holds it is alive.
struct AssetEntry {
    std::string name;
    AssetKind kind = AssetKind::Binary;
    std::span<const std::uint8_t> bytes;

    // The bytes seen as text (for Text entries).
    std::string_view Text() const {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
};

// A loaded asset bundle (format in BUNDLE_FORMAT.md): named assets of known
// kinds plus the scene paths the bundle lists. Loading checks every count,
// offset and size against the bytes, so bad input gives an error, never an
// out-of-range read. Copies are cheap and share the bytes.
class AssetBundle {
  public:
    // Checks and loads a bundle; the error says what is wrong with the bytes.
    static Result<AssetBundle> LoadFromMemory(std::span<const std::uint8_t> bytes);
    static Result<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes);

    // Scene paths in the order the bundle lists them.
    const std::vector<std::string>& GetAllScenePaths() const { return scenePaths_; }
    // Every asset in stored order.
    const std::vector<AssetEntry>& Entries() const { return entries_; }

    // The asset of that name, or null.
    const AssetEntry* Find(std::string_view name) const;
    // The asset of that name and kind, or null.
    const AssetEntry* Find(std::string_view name, AssetKind kind) const;

  private:
    AssetBundle() = default;

    std::shared_ptr<const std::vector<std::uint8_t>> data_;
    std::vector<AssetEntry> entries_;
    std::map<std::string, std::size_t, std::less<>> byName_;
    std::vector<std::string> scenePaths_;
};

}  // namespace engine
