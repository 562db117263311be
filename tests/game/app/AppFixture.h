#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/io/IOManager.h"
#include "engine/ads/AdsProvider.h"
#include "engine/ads/NotificationProvider.h"
#include "engine/runtime/Harness.h"
#include "engine/services/MemoryPreferences.h"
#include "game/app/ZANAdsManager.h"

namespace NUX::TARVIO::testing {

// A headless app over a fresh in-memory installation. Providers installed by
// a test are taken out again, and the reward listeners and the surviving ads
// manager of one test never reach the next.
class AppFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        prefs_ = std::make_unique<engine::MemoryPreferences>();
        CORE::IOManager::Instance().SetStore(*prefs_);
        ZANAdsManager::EventRewardComplete.Clear();
    }

    void TearDown() override {
        engine::SetAdsProvider(nullptr);
        engine::SetNotificationProvider(nullptr);
        ZANAdsManager::EventRewardComplete.Clear();
        ZANAdsManager::Instance.reset();
        static engine::MemoryPreferences parked;
        CORE::IOManager::Instance().SetStore(parked);
    }

    std::unique_ptr<engine::MemoryPreferences> prefs_;
    engine::Harness h_;
};

}  // namespace NUX::TARVIO::testing
