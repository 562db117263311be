#pragma once

#include <gtest/gtest.h>

#include "engine/runtime/Harness.h"

namespace NUX::TARVIO::testing {

// A headless app over a fresh in-memory installation: the harness installs
// its preferences store for the test's life, and its scenes' surviving
// objects (the ads manager) go with it. Providers a test installs are
// NUX::CORE::Installed guards of its own; listeners are Scoped subscriptions.
class AppFixture : public ::testing::Test {
  protected:
    engine::Harness h_;
};

}  // namespace NUX::TARVIO::testing
