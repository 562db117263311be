/*
 * Passes ad requests to the provider, asking first whether an interstitial or reward video is
 * available. A video's outcome comes back through CompleteMethod to the static event, so listeners
 * need no reference to the object that asked.
 */
#include "game/services/ZANAdsManager.h"

#include "engine/ads/AdsProvider.h"
#include "engine/runtime/Instance.h"

namespace NUX::TARVIO {

void ZANAdsManager::Awake() {
    engine::ClaimSurvivor(Instance, *this);
}

void ZANAdsManager::Start() {
    // A duplicate that lost the claim in Awake must not initialize the provider again.
    if (Instance.get() == this) {
        engine::Ads().Initialize();
    }
}

void ZANAdsManager::ShowBanner() {
    engine::Ads().ShowBanner(engine::BannerPosition::Bottom, engine::BannerType::Standard);
}

void ZANAdsManager::HideBanner() {
    engine::Ads().HideBanner();
}

void ZANAdsManager::ShowInterstitial() {
    if (engine::Ads().IsInterstitialAvailable()) {
        engine::Ads().ShowInterstitial([](const std::string&) {});
    }
}

void ZANAdsManager::ShowRewardBasedVideo() {
    if (!engine::Ads().IsRewardVideoAvailable()) {
        isHadAds = false;
        return;
    }
    isHadAds = true;
    // The outcome may arrive after this object is gone: the handle then gives null and the outcome
    // is dropped, where a captured this would dangle.
    engine::Handle<ZANAdsManager> self(this);
    engine::Ads().ShowRewardVideo([self](bool completed, const std::string& advertiser) {
        if (ZANAdsManager* manager = self.get()) {
            manager->CompleteMethod(completed, advertiser);
        }
    });
}

void ZANAdsManager::CompleteMethod(bool completed, const std::string&) {
    if (EventRewardComplete.HasListeners()) {
        EventRewardComplete(completed);
    }
}

}  // namespace NUX::TARVIO
