#pragma once

#include <string>

#include "engine/ads/AdsProvider.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Handle.h"

namespace engine {

struct DesktopAdsConfig {
    // The game's own promotion picture, shown by interstitials and videos.
    std::string promotionSprite = "promotion";
    std::string closeSprite = "button_close";
    std::string bannerSprite = "promotion_banner";
    // Length of a reward video, in real seconds.
    double rewardVideoSeconds = 5;
    // Reported to the callbacks as the advertiser.
    std::string advertiser = "house";
    // A desktop game has no ad network: nothing interrupts play unasked.
    // Interstitials are there only for a config that turns them on (tests);
    // the reward video the player asks for stays (switch it off to have none).
    bool interstitialAvailable = false;
    bool rewardVideoAvailable = true;
};

// Ads for the desktop, drawn with the runtime's widgets over the game: an
// interstitial is the promotion picture with a close button, a reward video
// the same with a countdown. Nothing is available before Initialize or while
// another ad is up.
class DesktopAds : public AdsProvider {
  public:
    DesktopAds(App& app, DesktopAdsConfig config = {});
    DesktopAds(const DesktopAds&) = delete;
    DesktopAds& operator=(const DesktopAds&) = delete;

    void Initialize() override;
    void ShowBanner(BannerPosition position, BannerType type) override;
    void HideBanner() override;
    bool IsInterstitialAvailable() override;
    void ShowInterstitial(InterstitialClosed closed) override;
    bool IsRewardVideoAvailable() override;
    void ShowRewardVideo(RewardVideoDone done) override;

    DesktopAdsConfig& config() { return config_; }
    bool initialized() const { return initialized_; }
    // An interstitial or a video is on screen.
    bool showing() const { return overlay_.alive() && !overlay_->destroying(); }
    bool bannerShown() const { return banner_.alive() && !banner_->destroying(); }

    static constexpr const char* kBannerName = "AdBanner";
    // The banner draws above the scene's widgets and under open dialogs.
    static constexpr int kBannerOrder = 30000;

  private:
    App& app_;
    DesktopAdsConfig config_;
    bool initialized_ = false;
    Handle<GameObject> overlay_;
    Handle<GameObject> banner_;
};

}  // namespace engine
