#pragma once

#include <functional>
#include <string>

#include "engine/runtime/App.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Text.h"

namespace engine {

// A full-screen ad drawn with the game's own widgets: a panel (its dark
// backdrop swallows clicks and it sits on top of every open dialog) holding a
// picture, a close button and, for a reward video, a countdown. It ends once:
// closed by the player (the close button or the back key), or (a reward
// video) when the countdown reaches zero, and then removes itself. Game time
// stops while it shows, as it does on a phone while an ad covers the game.
class AdOverlay : public Component {
  public:
    // Names of the overlay's objects, for tests and tools.
    static constexpr const char* kRootName = "AdOverlay";
    static constexpr const char* kPictureName = "AdPicture";
    static constexpr const char* kCloseName = "AdCloseButton";
    static constexpr const char* kCountdownName = "AdCountdown";

    struct Look {
        std::string pictureSprite;
        std::string closeSprite;
    };

    // Builds an interstitial: `closed` runs when the player closes it.
    static AdOverlay& ShowInterstitial(App& app, const Look& look, std::function<void()> closed);
    // Builds a reward video of `seconds` real seconds: `done(true)` when the
    // countdown ends, `done(false)` when the player closes it first.
    static AdOverlay& ShowRewardVideo(App& app, const Look& look, double seconds,
                                      std::function<void(bool watched)> done);

    // The close button's action.
    void Close();
    // Whole seconds left on the countdown (0 for an interstitial).
    int SecondsLeft() const;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    static AdOverlay& Build(App& app, const Look& look, bool reward);
    void Finish(bool watched);
    void ShowCountdown();
    void ResumeGameTime();

    bool reward_ = false;
    double seconds_ = 0;
    double shownAt_ = 0;       // unscaled time when built
    float gameTimeScale_ = 1;  // put back when the ad ends
    bool finished_ = false;
    std::function<void(bool)> done_;
    Text* countdown_ = nullptr;
};

}  // namespace engine
