#pragma once

#include <functional>
#include <string>

#include "base/Event.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace NUX::TARVIO {

// Listener of a reward video's outcome: value is true when it was watched to the end.
using RewardComplete = std::function<void(bool value)>;

// The reward listeners. They live across scenes, so each listener removes
// itself (the menu does so when it is disabled).
using RewardCompleteEvent = NUX::CORE::Event<bool>;

// The game's door to the ads provider. One object survives scene changes; a
// later duplicate removes itself. The provider starts at the object's start.
// Without ads nothing is shown and nothing granted.
class ZANAdsManager : public engine::Component {
  public:
    static inline engine::Handle<ZANAdsManager> Instance;
    static inline RewardCompleteEvent EventRewardComplete;

    // Whether the last reward-video request found a video; set before it returns.
    bool isHadAds = false;

    // A banner along the bottom of the screen (the game does not use it).
    void ShowBanner();
    void HideBanner();
    // Shows an interstitial when one is available; otherwise nothing happens.
    void ShowInterstitial();
    // Shows a reward video when one is available (isHadAds true), else isHadAds false.
    void ShowRewardBasedVideo();
    // The provider's completion callback: raises EventRewardComplete(completed).
    void CompleteMethod(bool completed, const std::string& advertiser);

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace NUX::TARVIO
