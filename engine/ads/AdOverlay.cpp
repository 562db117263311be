#include "engine/ads/AdOverlay.h"

#include <cmath>
#include <utility>

#include "engine/runtime/Button.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Panel.h"

namespace engine {
namespace {

// Sums of 60 fps steps land a hair under whole seconds.
constexpr double kTimeSlack = 1e-6;

Vec2 ViewHalfSize(App& app) {
    const Camera& camera = app.camera();
    return {camera.size * camera.designAspect, camera.size};
}

}  // namespace

AdOverlay& AdOverlay::Build(App& app, const Look& look, bool reward) {
    const Vec2 half = ViewHalfSize(app);
    const Vec2 center = app.camera().center;

    GameObject& root = app.CreateObject(kRootName);
    root.localPosition = {center.x, center.y, 0};
    // An ad stays up through a scene load asked for while it shows.
    app.DontDestroyOnLoad(root);

    auto& panel = root.AddComponent<Panel>();  // its backdrop dims the game
    panel.color = {0, 0, 0, 0.9f};

    GameObject& picture = app.CreateObject(kPictureName, &root);
    auto& image = picture.AddComponent<Image>();
    image.SetSprite(look.pictureSprite);
    image.size = {1.6f * half.y * 16.0f / 9.0f, 1.6f * half.y};

    GameObject& close = app.CreateObject(kCloseName, &root);
    close.localPosition = {half.x - 0.6f, half.y - 0.6f, 0};
    auto& closeImage = close.AddComponent<Image>();
    closeImage.SetSprite(look.closeSprite);
    closeImage.size = {0.8f, 0.8f};
    closeImage.order = 1;
    GameObject& cross = app.CreateObject("AdCloseLabel", &close);
    auto& crossText = cross.AddComponent<Text>();
    crossText.text = std::string(1, 'X');  // a literal trips a false GCC 12 -Wrestrict
    crossText.lineHeight = 0.5f;
    crossText.color = {0, 0, 0, 1};
    crossText.order = 2;

    auto& overlay = root.AddComponent<AdOverlay>();
    overlay.reward_ = reward;
    overlay.shownAt_ = app.unscaledTime();
    overlay.gameTimeScale_ = app.timeScale();
    app.SetTimeScale(0);
    Handle<AdOverlay> self(&overlay);
    auto closeAd = [self] {
        if (AdOverlay* o = self.get()) {
            o->Close();
        }
    };
    close.AddComponent<Button>().AddListener(closeAd);
    panel.onBack = closeAd;

    if (reward) {
        GameObject& counter = app.CreateObject(kCountdownName, &root);
        counter.localPosition = {-half.x + 0.6f, half.y - 0.6f, 0};
        auto& text = counter.AddComponent<Text>();
        text.lineHeight = 0.6f;
        text.order = 1;
        overlay.countdown_ = &text;
    }
    return overlay;
}

AdOverlay& AdOverlay::ShowInterstitial(App& app, const Look& look, std::function<void()> closed) {
    AdOverlay& overlay = Build(app, look, false);
    overlay.done_ = [closed = std::move(closed)](bool) {
        if (closed) {
            closed();
        }
    };
    return overlay;
}

AdOverlay& AdOverlay::ShowRewardVideo(App& app, const Look& look, double seconds,
                                      std::function<void(bool)> done) {
    AdOverlay& overlay = Build(app, look, true);
    overlay.seconds_ = seconds > 0 ? seconds : 0;
    overlay.done_ = std::move(done);
    overlay.ShowCountdown();
    return overlay;
}

void AdOverlay::Close() {
    Finish(false);
}

int AdOverlay::SecondsLeft() const {
    if (!reward_) {
        return 0;
    }
    const double left = seconds_ - (app().unscaledTime() - shownAt_);
    return left <= kTimeSlack ? 0 : static_cast<int>(std::ceil(left - kTimeSlack));
}

// The countdown runs on real time: game time is stopped while the ad shows.
void AdOverlay::Update() {
    if (!reward_ || finished_) {
        return;
    }
    ShowCountdown();
    const double left = seconds_ - (app().unscaledTime() - shownAt_);
    if (left <= kTimeSlack) {
        Finish(true);
        return;
    }
    app().WakeWithin(left - (SecondsLeft() - 1));  // when the shown second changes
}

void AdOverlay::ShowCountdown() {
    if (countdown_) {
        countdown_->text = std::to_string(SecondsLeft());
    }
}

// Removed without an ending (its app closing): nobody is told, but the game
// must not stay frozen.
void AdOverlay::OnDestroy() {
    if (!finished_) {
        finished_ = true;
        ResumeGameTime();
    }
}

// Something else that changed the time scale meanwhile wins.
void AdOverlay::ResumeGameTime() {
    if (app().timeScale() == 0) {
        app().SetTimeScale(gameTimeScale_);
    }
}

void AdOverlay::Finish(bool watched) {
    if (finished_) {
        return;
    }
    finished_ = true;
    ResumeGameTime();
    app().Destroy(&gameObject());
    // Moved out first: the callback may show the next ad.
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) {
        done(watched);
    }
}

}  // namespace engine
