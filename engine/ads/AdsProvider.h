#pragma once

#include <functional>
#include <string>

#include "base/Installed.h"

namespace engine {

enum class BannerPosition { Top, Bottom };
enum class BannerType { Standard };

// Called once when an interstitial is closed, with the advertiser's name.
using InterstitialClosed = std::function<void(const std::string& advertiser)>;
// Called once when a rewarded video ends: true when it was watched to the end.
using RewardVideoDone = std::function<void(bool watched, const std::string& advertiser)>;

// What the game needs from an advertising service. Callbacks arrive on the
// main thread, during a frame. Showing something that is not available
// answers at once (an interstitial as closed, a video as not watched).
class AdsProvider {
  public:
    virtual ~AdsProvider() = default;

    virtual void Initialize() = 0;
    virtual void ShowBanner(BannerPosition position, BannerType type) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual void ShowInterstitial(InterstitialClosed closed) = 0;
    virtual bool IsRewardVideoAvailable() = 0;
    virtual void ShowRewardVideo(RewardVideoDone done) = 0;
};

// The provider installed last (Installed<AdsProvider>, which the runtimes
// hold for their DesktopAds); with none installed, one that never has an ad.
AdsProvider& Ads();

}  // namespace engine
