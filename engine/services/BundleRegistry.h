#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/AssetBundle.h"

namespace engine {

// The bundles loaded so far, searched in load order: when two bundles hold
// the same name, the one loaded first wins.
class BundleRegistry {
  public:
    // Keeps the bundle loaded for the life of the registry.
    const AssetBundle& Add(AssetBundle bundle);
    // Forgets every bundle (entries found earlier become invalid).
    void Clear() { bundles_.clear(); }

    const std::deque<AssetBundle>& Bundles() const { return bundles_; }

    // The first asset of that name, or null.
    const AssetEntry* Find(std::string_view name) const;
    // The first asset of that name and kind, or null.
    const AssetEntry* Find(std::string_view name, AssetKind kind) const;

    // True when a loaded bundle lists the scene path.
    bool ListsScenePath(std::string_view path) const;
    // Every listed scene path, bundle by bundle in load order.
    std::vector<std::string> AllScenePaths() const;

  private:
    // A deque, so that adding a bundle never moves the ones already held.
    std::deque<AssetBundle> bundles_;
};

}  // namespace engine
