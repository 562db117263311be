#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/Hooks.h"
#include "base/Installed.h"
#include "core/io/IOManager.h"
#include "tests/core/io/FakePreferencesStore.h"

namespace NUX::TARVIO::testing {

// Installs a fresh fake installation as the preferences store (so
// IOManager::Instance() starts a new launch on it) and lets a test restart the
// game, keeping only what was flushed, and script random draws. Everything
// installed goes with the fixture.
class StateFixture : public ::testing::Test {
  protected:
    void SetUp() override { Install(std::make_unique<CORE::testing::FakePreferencesStore>()); }

    // A new launch over the flushed content of the current one.
    void Restart() {
        Install(std::make_unique<CORE::testing::FakePreferencesStore>(store_->Restarted()));
    }

    // Draws come from values in order; each call's range is recorded.
    void ScriptDraws(std::vector<int> values) {
        draws_ = std::deque<int>(values.begin(), values.end());
        ranges_.clear();
        if (!scripted_) {
            scripted_.emplace(scriptedDraw_);
        }
    }

    CORE::IOManager& Io() { return CORE::IOManager::Instance(); }

    std::unique_ptr<CORE::testing::FakePreferencesStore> store_;
    std::deque<int> draws_;
    std::vector<std::pair<int, int>> ranges_;

  private:
    void Install(std::unique_ptr<CORE::testing::FakePreferencesStore> next) {
        installed_.reset();
        store_ = std::move(next);
        installed_.emplace(*store_);
    }

    std::optional<CORE::Installed<CORE::PreferencesStore>> installed_;
    CORE::Hooks::RandomRange scriptedDraw_ = [this](int lo, int hi) {
        ranges_.emplace_back(lo, hi);
        EXPECT_FALSE(draws_.empty()) << "more draws than scripted";
        if (draws_.empty()) {
            return lo;
        }
        const int v = draws_.front();
        draws_.pop_front();
        return v;
    };
    std::optional<CORE::Installed<CORE::Hooks::RandomRange>> scripted_;
};

}  // namespace NUX::TARVIO::testing
