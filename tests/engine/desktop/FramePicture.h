#pragma once

// The frame-reading helpers under the names these tests use; the one copy
// lives in tests/support/PngPixels.h.
#include "tests/support/PngPixels.h"

namespace engine {

using testing::Near;
using testing::Rgb;
using Picture = testing::PngPixels;

}  // namespace engine
