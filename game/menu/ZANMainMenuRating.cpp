// The rating prompt of the menu: when it offers itself, and its four answers.

#include <string_view>

#include "base/Saturating.h"
#include "base/Ticks.h"
#include "core/io/IOManager.h"
#include "engine/runtime/App.h"
#include "game/menu/RatingPrompt.h"
#include "game/menu/ZANMainMenu.h"
#include "game/services/ZANSoundManager.h"
#include "game/state/ZANConfig.h"
#include "game/state/ZANGameManager.h"
#include "game/ui/Notice.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO {
namespace {

using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;

bool Flag(const char* key) {
    return CORE::IOManager::Instance().GetInt(key, 0) == 1;
}

void SetFlag(const char* key, bool on) {
    CORE::IOManager::Instance().Set(key, on ? 1 : 0, false);
}

// An answer's flags: `key` armed (none: nullptr), the other three cleared.
void ArmOnly(const char* key) {
    for (const char* flag : {Keys::KEY_ZAN_EXIT_BUTTON, Keys::KEY_ZAN_RATE_NOW,
                             Keys::KEY_ZAN_NO_THANKS, Keys::KEY_ZAN_REMIND_ME_LATER}) {
        SetFlag(flag, key != nullptr && std::string_view(flag) == key);
    }
}

}  // namespace

void ZANMainMenu::_RatingCheck() {
    ZANGameManager& gm = GameManager();
    // Stored text may hold any stamp: the difference stops at the limits.
    const double t =
        static_cast<double>(CORE::SaturatingSub(app().LocalNowTicks(), gm.GetRateAppDialog())) /
        static_cast<double>(CORE::kTicksPerSecond);
    const RatingFlags flags{Flag(Keys::KEY_ZAN_EXIT_BUTTON), Flag(Keys::KEY_ZAN_REMIND_ME_LATER),
                            Flag(Keys::KEY_ZAN_NO_THANKS), Flag(Keys::KEY_ZAN_RATE_NOW)};
    if (const auto flag = RatingPromptFlag(t, gm._GetOpenAppCount(), flags)) {
        ui::SetShown(_RateDialogImage, true);
        SetFlag(RatingFlagKey(*flag), false);
    }
}

void ZANMainMenu::_RatingButtonClick() {
    PlayEffect(SoundClips::kClick);
    ui::SetShown(_RateDialogImage, true);
}

void ZANMainMenu::AnswerRating() {
    ui::SetShown(_RateDialogImage, false);
    ZANGameManager& gm = GameManager();
    gm.SetRateAppDialog(app().LocalNowTicks());
    gm._ResetOpenAppCount();
}

void ZANMainMenu::_ExitButtonRateDialogImage() {
    PlayEffect(SoundClips::kClick);
    SetFlag(Keys::KEY_ZAN_EXIT_BUTTON, true);
    AnswerRating();
}

void ZANMainMenu::_RemindMeLaterButton() {
    PlayEffect(SoundClips::kClick);
    ArmOnly(Keys::KEY_ZAN_REMIND_ME_LATER);
    AnswerRating();
}

void ZANMainMenu::_NoThanksButton() {
    PlayEffect(SoundClips::kClick);
    ArmOnly(Keys::KEY_ZAN_NO_THANKS);
    AnswerRating();
}

void ZANMainMenu::_RateNowButton() {
    PlayEffect(SoundClips::kClick);
    ArmOnly(nullptr);  // never again by itself
    AnswerRating();
    // After the prompt has gone, so that a notice comes up over the menu.
    ui::OpenConfiguredAddress(ZANConfig::KEY_OPEN_URL::KEY_OPEN_URL_RATE_ANDROID, notice);
}

}  // namespace NUX::TARVIO
