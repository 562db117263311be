#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/App.h"
#include "engine/services/BundleRegistry.h"
#include "engine/services/Result.h"

namespace engine {

// Loads a bundle from (already unscrambled) bytes into the registry and
// makes every scene path it lists loadable in the app. Bad bytes change
// nothing and give the loader's error text.
Result<const AssetBundle*> AddBundle(BundleRegistry& bundles, App& app,
                                     std::vector<std::uint8_t> bytes);
// The same into the registry of the running runtime (the one installed last),
// for code that has only its app, such as the start-up scene. Fails when no
// runtime is running.
Result<const AssetBundle*> AddBundle(App& app, std::vector<std::uint8_t> bytes);

}  // namespace engine
