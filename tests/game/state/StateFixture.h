#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/io/IOManager.h"
#include "tests/core/io/FakePreferencesStore.h"

namespace NUX::TARVIO::testing {

// Puts the process-wide store on a fresh fake installation and lets a test
// restart the game (keeping only what was flushed) and script random draws.
class StateFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        store_ = std::make_unique<CORE::testing::FakePreferencesStore>();
        CORE::IOManager::Instance().SetStore(*store_);
    }

    void TearDown() override {
        CORE::Hooks::SetRandomRange({});
        static CORE::testing::FakePreferencesStore parked;
        CORE::IOManager::Instance().SetStore(parked);
    }

    // A new launch over the flushed content of the current one.
    void Restart() {
        auto next = std::make_unique<CORE::testing::FakePreferencesStore>(store_->Restarted());
        CORE::IOManager::Instance().SetStore(*next);
        store_ = std::move(next);
    }

    // Draws come from values in order; each call's range is recorded.
    void ScriptDraws(std::vector<int> values) {
        draws_ = std::deque<int>(values.begin(), values.end());
        ranges_.clear();
        CORE::Hooks::SetRandomRange([this](int lo, int hi) {
            ranges_.emplace_back(lo, hi);
            EXPECT_FALSE(draws_.empty()) << "more draws than scripted";
            if (draws_.empty()) {
                return lo;
            }
            const int v = draws_.front();
            draws_.pop_front();
            return v;
        });
    }

    CORE::IOManager& Io() { return CORE::IOManager::Instance(); }

    std::unique_ptr<CORE::testing::FakePreferencesStore> store_;
    std::deque<int> draws_;
    std::vector<std::pair<int, int>> ranges_;
};

}  // namespace NUX::TARVIO::testing
