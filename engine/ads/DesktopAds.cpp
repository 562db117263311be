/*
 * Draws banners and full-screen ads as objects in the running app and tracks them through handles.
 * Interstitials and videos share one handle, so neither can start while the other is up; the
 * banner has its own. Until Initialize runs, banner requests are ignored and the others are
 * answered as refused.
 */
#include "engine/ads/DesktopAds.h"

#include <utility>

#include "engine/ads/AdOverlay.h"
#include "engine/runtime/Image.h"

namespace engine {

DesktopAds::DesktopAds(App& app, DesktopAdsConfig config) : app_(app), config_(std::move(config)) {}

void DesktopAds::Initialize() {
    initialized_ = true;
}

void DesktopAds::ShowBanner(BannerPosition position, BannerType) {
    if (!initialized_ || bannerShown()) {
        return;
    }
    const Camera& camera = app_.camera();
    const float height = 0.9f;
    // Puts the bar flush with the view's edge: with a camera size of 5, its centre lies 4.55 from
    // the middle and it spans 4.1 to 5.
    const float y = camera.size - height / 2;
    GameObject& banner = app_.CreateObject(kBannerName);
    banner.localPosition = {camera.center.x,
                            camera.center.y + (position == BannerPosition::Top ? y : -y), 0};
    // Scene loads leave the banner up, so it stays until HideBanner.
    app_.DontDestroyOnLoad(banner);
    auto& image = banner.AddComponent<Image>();
    image.SetSprite(config_.bannerSprite);
    image.size = {height * 320.0f / 50.0f, height};
    image.order = kBannerOrder;
    banner_ = &banner;
}

void DesktopAds::HideBanner() {
    if (GameObject* banner = banner_.get()) {
        app_.Destroy(banner);
    }
    banner_.reset();
}

bool DesktopAds::IsInterstitialAvailable() {
    return initialized_ && config_.interstitialAvailable && !showing();
}

void DesktopAds::ShowInterstitial(InterstitialClosed closed) {
    if (!IsInterstitialAvailable()) {
        if (closed) {
            closed(config_.advertiser);
        }
        return;
    }
    // The callback holds its own copy of the advertiser name, so later config changes don't affect
    // this ad.
    AdOverlay& overlay =
        AdOverlay::ShowInterstitial(app_, {config_.promotionSprite, config_.closeSprite},
                                    [closed = std::move(closed), who = config_.advertiser] {
                                        if (closed) {
                                            closed(who);
                                        }
                                    });
    overlay_ = &overlay.gameObject();
}

bool DesktopAds::IsRewardVideoAvailable() {
    return initialized_ && config_.rewardVideoAvailable && !showing();
}

void DesktopAds::ShowRewardVideo(RewardVideoDone done) {
    if (!IsRewardVideoAvailable()) {
        if (done) {
            done(false, config_.advertiser);
        }
        return;
    }
    AdOverlay& overlay = AdOverlay::ShowRewardVideo(
        app_, {config_.promotionSprite, config_.closeSprite}, config_.rewardVideoSeconds,
        [done = std::move(done), who = config_.advertiser](bool watched) {
            if (done) {
                done(watched, who);
            }
        });
    // The video ends in a later Update or on a close, never inside the call above, so this handle
    // is set before done can ask for another ad.
    overlay_ = &overlay.gameObject();
}

}  // namespace engine
