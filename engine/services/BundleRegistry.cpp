/*
 * Answers lookups by asking each loaded bundle in load order, handing out pointers into the
 * bundles it holds.
 */
#include "engine/services/BundleRegistry.h"

#include <algorithm>

namespace engine {

const AssetBundle& BundleRegistry::Add(AssetBundle bundle) {
    bundles_.push_back(std::move(bundle));
    // The reference outlives later calls to Add, since push_back on a deque leaves existing
    // elements in place.
    return bundles_.back();
}

const AssetEntry* BundleRegistry::Find(std::string_view name) const {
    for (const AssetBundle& bundle : bundles_) {
        if (const AssetEntry* entry = bundle.Find(name)) {
            return entry;
        }
    }
    return nullptr;
}

const AssetEntry* BundleRegistry::Find(std::string_view name, AssetKind kind) const {
    for (const AssetBundle& bundle : bundles_) {
        // The kind is tested inside each bundle, so a sound named "logo" in the first does not
        // hide a sprite named "logo" in the second.
        if (const AssetEntry* entry = bundle.Find(name, kind)) {
            return entry;
        }
    }
    return nullptr;
}

bool BundleRegistry::ListsScenePath(std::string_view path) const {
    return std::any_of(bundles_.begin(), bundles_.end(), [&](const AssetBundle& bundle) {
        const auto& paths = bundle.GetAllScenePaths();
        return std::find(paths.begin(), paths.end(), path) != paths.end();
    });
}

std::vector<std::string> BundleRegistry::AllScenePaths() const {
    std::vector<std::string> paths;
    for (const AssetBundle& bundle : bundles_) {
        const auto& listed = bundle.GetAllScenePaths();
        // A path listed by two bundles appears twice.
        paths.insert(paths.end(), listed.begin(), listed.end());
    }
    return paths;
}

}  // namespace engine
