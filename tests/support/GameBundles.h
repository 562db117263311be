#pragma once

#include <string>

#include "engine/desktop/DesktopRuntime.h"
#include "engine/desktop/HeadlessRuntime.h"

namespace NUX::TARVIO::testing {

// Unscrambles the five bundles the build packed (StreamingAssets of the
// build folder) into a headless runtime. Empty on success, else what failed.
std::string LoadGameBundles(engine::HeadlessRuntime& runtime);
// The same into a runtime with a window (benchmarks).
std::string LoadGameBundles(engine::DesktopRuntime& runtime);

// Where a test may write a screenshot: $NUX_SHOT_DIR/<name>.png, or "" when
// the variable is unset (no screenshot is wanted).
std::string ShotPath(const std::string& name);

}  // namespace NUX::TARVIO::testing
