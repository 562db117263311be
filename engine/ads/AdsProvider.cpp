/*
 * Resolves the advertising service afresh at each call, falling back to one shared object whose
 * show requests answer at once with an empty advertiser name.
 */
#include "engine/ads/AdsProvider.h"

namespace engine {
namespace {

// No advertising at all: nothing is ever available.
class NoAds : public AdsProvider {
  public:
    void Initialize() override {}
    void ShowBanner(BannerPosition, BannerType) override {}
    void HideBanner() override {}
    bool IsInterstitialAvailable() override { return false; }
    void ShowInterstitial(InterstitialClosed closed) override {
        if (closed) {
            closed("");
        }
    }
    bool IsRewardVideoAvailable() override { return false; }
    void ShowRewardVideo(RewardVideoDone done) override {
        if (done) {
            done(false, "");
        }
    }
};

NoAds noAds;

}  // namespace

AdsProvider& Ads() {
    // A reference kept by a caller still names the old provider after another is installed.
    AdsProvider* installed = NUX::CORE::Installed<AdsProvider>::Current();
    return installed ? *installed : noAds;
}

}  // namespace engine
