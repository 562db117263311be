#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/desktop/HeadlessRuntime.h"

namespace NUX::TARVIO::testing {

// Unscrambles the five bundles the build packed (StreamingAssets of the
// build folder) and hands each to `add` (a runtime's AddBundle). Empty on
// success, else what failed.
using AddBundleFn =
    std::function<engine::Result<const engine::AssetBundle*>(std::vector<std::uint8_t>)>;
std::string LoadGameBundles(const AddBundleFn& add);
// The same into a headless runtime.
std::string LoadGameBundles(engine::HeadlessRuntime& runtime);

// Where a test may write a screenshot: $NUX_SHOT_DIR/<name>.png, or "" when
// the variable is unset (no screenshot is wanted).
std::string ShotPath(const std::string& name);

}  // namespace NUX::TARVIO::testing
