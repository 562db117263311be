/*
 * Puts the engine's ads provider behind one scene object that outlives scene changes, and passes
 * the end of a rewarded video on to subscribers. The first live object to wake becomes Instance,
 * and its Start initializes the provider. A reward request records in isHadAds whether a video was
 * available, and its result travels through CompleteMethod to the EventRewardComplete listeners.
 */
#include "game/app/ZANAdsManager.h"

#include <algorithm>
#include <utility>

#include "engine/ads/AdsProvider.h"
#include "engine/runtime/App.h"

namespace NUX::TARVIO {

RewardCompleteEvent::Id RewardCompleteEvent::Subscribe(RewardComplete listener) {
    const Id id = next_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void RewardCompleteEvent::Unsubscribe(Id id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void RewardCompleteEvent::Invoke(bool value) const {
    // A copy: listeners change the list (the menu unsubscribes on disable).
    const std::vector<Entry> now = listeners_;
    // A listener removed during this loop is still called from the copy, and one added waits for
    // the next Invoke.
    for (const Entry& e : now) {
        if (e.listener) {
            e.listener(value);
        }
    }
}

void ZANAdsManager::Awake() {
    if (Instance.alive() && Instance.get() != this) {
        app().Destroy(&gameObject());
        return;
    }
    Instance = this;
    app().DontDestroyOnLoad(gameObject());
}

void ZANAdsManager::Start() {
    // A duplicate turned away by Awake must not initialize the provider again.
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
    // The video may end after this object is gone, so the callback holds a handle and then does
    // nothing.
    engine::Handle<ZANAdsManager> self(this);
    engine::Ads().ShowRewardVideo([self](bool completed, const std::string& advertiser) {
        if (ZANAdsManager* manager = self.get()) {
            manager->CompleteMethod(completed, advertiser);
        }
    });
}

void ZANAdsManager::CompleteMethod(bool completed, const std::string&) {
    if (EventRewardComplete.HasListeners()) {
        EventRewardComplete.Invoke(completed);
    }
}

}  // namespace NUX::TARVIO
