/*
 * Turns raw bundle bytes into a registered bundle whose scenes the app can load; the overload
 * without a registry looks up the installed one and forwards to the other.
 */
#include "engine/desktop/BundleLoading.h"

#include <utility>

#include "base/Installed.h"

namespace engine {

Result<const AssetBundle*> AddBundle(BundleRegistry& bundles, App& app,
                                     std::vector<std::uint8_t> bytes) {
    auto loaded = AssetBundle::LoadFromMemory(std::move(bytes));
    if (!loaded)
        return Result<const AssetBundle*>::Failure(loaded.error());
    const AssetBundle& bundle = bundles.Add(std::move(loaded.value()));
    for (const std::string& path : bundle.GetAllScenePaths())
        app.AddLoadableScenePath(path);
    // Points at the bundle held by the registry, because the local result has been moved from.
    return &bundle;
}

Result<const AssetBundle*> AddBundle(App& app, std::vector<std::uint8_t> bytes) {
    BundleRegistry* bundles = NUX::CORE::Installed<BundleRegistry>::Current();
    if (!bundles)
        return Result<const AssetBundle*>::Failure("no runtime holds the bundles");
    return AddBundle(*bundles, app, std::move(bytes));
}

}  // namespace engine
