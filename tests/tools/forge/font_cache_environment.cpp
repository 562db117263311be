#include <gtest/gtest.h>

#include "tools/forge/Canvas.h"

namespace forge {
namespace {

// Releases the font caches once all tests have drawn, so the leak checker of
// sanitizer builds sees only our own allocations.
class FontCacheEnvironment : public ::testing::Environment {
  public:
    void TearDown() override { ReleaseFontCaches(); }
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new FontCacheEnvironment);

}  // namespace
}  // namespace forge
