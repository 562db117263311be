// The daily reward of the menu: available or waiting, the countdown, the
// claim, and the light ray that turns behind the gift.

#include "base/Saturating.h"
#include "base/Ticks.h"
#include "core/io/IOManager.h"
#include "engine/runtime/App.h"
#include "game/menu/Countdown.h"
#include "game/menu/ZANMainMenu.h"
#include "game/services/ZANSoundManager.h"
#include "game/state/ZANChipManager.h"
#include "game/state/ZANConfig.h"
#include "game/state/ZANGameManager.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO {
namespace {

using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;
using ui::SetShown;

constexpr double kDay = 86400;

// The ray turns a degree every sixtieth of a second, in steps of a few
// degrees: slow decorative motion needs only a few frames a second.
constexpr int kLightRayStepDegrees = 5;
constexpr double kLightRayStepSeconds = kLightRayStepDegrees / 60.0;

void Show(engine::Text* text, bool on) {
    if (text != nullptr) {
        text->gameObject().SetActive(on);
    }
}

}  // namespace

bool ZANMainMenu::RewardAvailable() const {
    const engine::Image* image =
        ReceiveDailyReward ? ReceiveDailyReward->GetComponent<engine::Image>() : nullptr;
    return image != nullptr && image->sprite() == _GetRewardImage[0];
}

void ZANMainMenu::ShowRewardState(bool available) {
    Show(dailyRewardText, available);
    Show(timeText, !available);
    SetShown(_DialogRewardButtonImage, !available);
    SetShown(lightRay, available);
    Show(_RewardButtonText, !available);
    // The countdown label takes the caption's place on the menu's button.
    Show(rewardButtonCaption, available);
    if (ReceiveDailyReward != nullptr) {
        if (engine::Image* image = ReceiveDailyReward->GetComponent<engine::Image>()) {
            image->SetSprite(_GetRewardImage[available ? 0 : 1]);
        }
        ReceiveDailyReward->SetInteractable(available);
    }
}

void ZANMainMenu::_DailyRewardCheck() {
    CORE::IOManager& io = CORE::IOManager::Instance();
    ZANGameManager& gm = GameManager();
    const std::int64_t now = app().LocalNowTicks();
    // Stored text may hold any stamp: the difference stops at the limits.
    double s = static_cast<double>(CORE::SaturatingSub(now, gm.GetRewardDialog())) /
               static_cast<double>(CORE::kTicksPerSecond);
    if (s < 0) {
        // Stamped in the future (the clock was turned back): the day starts
        // now, so later launches count from here instead of waiting for the
        // clock to catch up.
        gm.SetRewardDialog(now);
        s = 0;
    }
    if (s - 1 >= kDay || !io.HasKey(Keys::KEY_REWARD_FISRT_TIME)) {
        ShowRewardState(true);
        io.Set(Keys::KEY_REWARD_FISRT_TIME, 0, false);
        io.SaveAll();
        return;
    }
    ShowRewardState(false);
    // Within the first second after a claim the wait is a day at most.
    const double left = kDay - (s - 1);
    BeginCountdown(left < kDay ? left : kDay);
}

void ZANMainMenu::_DailyRewardButton() {
    PlayEffect(SoundClips::kClick);
    SetShown(DailyRewardPanel, true);
}

void ZANMainMenu::_CloseRewardPanelButton() {
    PlayEffect(SoundClips::kClick);
    SetShown(DailyRewardPanel, false);
}

void ZANMainMenu::_ReceiveDailyRewardButton() {
    PlayEffect(SoundClips::kClick);
    ZANGameManager& gm = GameManager();
    const std::int64_t now = app().LocalNowTicks();
    if (RewardAvailable()) {
        // Only a claim changes the balance, so only a claim refreshes the
        // table choice.
        gm._SetChanged(true);
        // The claim's time and its chips are one save: neither without the other.
        gm.SetRewardDialog(now, false);
        ShowRewardState(false);
        ZANChipManager::_PlusChipPlayer(0, ZANConfig::KEY_MONEY_PLAYER::KEY_GET_MONEY_PLAYER[1],
                                        false);
        BeginCountdown(kDay - 1);
    } else {
        // The countdown ended: the gift on offer must still be on offer at
        // the next daily check (a visit to the table, a restart), which wants
        // a claim more than a day and a second old. The countdown is a second
        // shorter than that, and slower whenever a dialog stopped the clock.
        const std::int64_t dayAgo =
            CORE::SaturatingSub(now, static_cast<std::int64_t>(kDay + 1) * CORE::kTicksPerSecond);
        if (gm.GetRewardDialog() > dayAgo) {
            gm.SetRewardDialog(dayAgo);
        }
        ShowRewardState(true);
    }
    CORE::IOManager::Instance().SaveAll();
}

void ZANMainMenu::BeginCountdown(double seconds) {
    StopRoutine(countdown_);
    countdownLeft_ = seconds;
    countdown_ = StartRoutine(Countdown(seconds));
}

engine::Routine ZANMainMenu::Countdown(double seconds) {
    countdownLeft_ = seconds;
    while (countdownLeft_ > 0) {
        const std::string text = CountdownText(countdownLeft_);
        if (timeText != nullptr) {
            timeText->text = text;
        }
        if (_RewardButtonText != nullptr) {
            _RewardButtonText->text = text;
        }
        countdownLeft_ -= 1;
        co_await engine::WaitSeconds{1};
    }
    countdown_ = 0;
    Show(_RewardButtonText, false);
    _ReceiveDailyRewardButton();
}

engine::Routine ZANMainMenu::LightRay() {
    for (;;) {
        lightRayAngle =
            static_cast<float>((static_cast<int>(lightRayAngle) + kLightRayStepDegrees) % 360);
        if (lightRay != nullptr) {
            lightRay->localRotation = lightRayAngle;
        }
        co_await engine::WaitSeconds{kLightRayStepSeconds};
    }
}

void ZANMainMenu::KeepLightRayTurning() {
    // A hidden ray (the gift claimed, or the panel closed) wakes nothing.
    const bool shown = lightRay != nullptr && lightRay->activeInHierarchy();
    const bool turning = lightRayTurning_ != 0 && app().scheduler().IsRunning(lightRayTurning_);
    if (shown && !turning) {
        lightRayTurning_ = StartRoutine(LightRay());
    } else if (!shown && turning) {
        StopRoutine(lightRayTurning_);
        lightRayTurning_ = 0;
    }
}

}  // namespace NUX::TARVIO
