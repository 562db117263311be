/*
 * Runs the menu's front page: it fills the widgets from the stored values, then refreshes the
 * balance and the master sound picture every frame and handles the back key. Play leads to the
 * table choice or, when a match is saved, to an alert whose answers either resume that match or
 * charge a fee and go on to the table choice. The outcome of a reward video comes in as an event,
 * heard only between OnEnable and OnDisable. Widget pointers start out null, so they are checked
 * before they are written to.
 */
#include "game/menu/ZANMainMenu.h"

#include <algorithm>

#include "base/Instance.h"
#include "core/io/IOManager.h"
#include "engine/runtime/Animator.h"
#include "engine/runtime/App.h"
#include "game/menu/ZANMoneyBettingChoose.h"
#include "game/services/RewardVideoChips.h"
#include "game/services/ZANScoreHelper.h"
#include "game/services/ZANSoundManager.h"
#include "game/state/ZANChipManager.h"
#include "game/state/ZANConfig.h"
#include "game/state/ZANGameManager.h"
#include "game/ui/Notice.h"
#include "game/ui/SettingsDisplay.h"
#include "game/ui/Sprites.h"
#include "game/ui/Widgets.h"
#include "game/ui/ZANHowtoplay.h"

namespace NUX::TARVIO {
namespace {

using ui::SetShown;
using Money = ZANConfig::KEY_MONEY_PLAYER;

// Below this balance the menu tops the player up.
constexpr std::int64_t kTopUpBelow = 50;
// What a new game costs when a saved match is abandoned.
constexpr std::int64_t kNewGameCharge = 10000;

// Accepts null, so a menu built without the button still runs.
void SetInteractable(engine::Button* button, bool on) {
    if (button != nullptr) {
        button->SetInteractable(on);
    }
}

}  // namespace

engine::Handle<ZANMainMenu> ZANMainMenu::instance;

void ZANMainMenu::Awake() {
    CORE::ClaimInstance(instance, this);
    ZANGameManager& gm = GameManager();
    if (gm._GetPlaying() == 1 && _AlertDialogText != nullptr) {
        _AlertDialogText->text = NewGameAlertText(ZANChipManager::_GetChipPlayer(0));
    }
    SetShown(hintCheck, gm.GetHint());
    // With "Run" cleared, OnBack does not count the side menu as out, whatever "Up" holds, until
    // _SmenuButton sets it.
    if (sideMenu.animatorSlide != nullptr) {
        sideMenu.animatorSlide->SetEnabled(true);
        sideMenu.animatorSlide->SetBool("Run", false);
    }
    // The panel opens by itself on the first menu of each process.
    if (!gm._GetDailyRewardStatus()) {
        gm._SetDailyRewardStatus(true);
        SetShown(DailyRewardPanel, true);
    }
}

void ZANMainMenu::Start() {
    ShowSoundSwitches(0.5f);
    ui::ShowGameSwitches(app(), settings, 0);
    ZANGameManager& gm = GameManager();
    ui::ShowBackgroundChoice(settings, gm._GetIndexBackGround());
    ui::ShowAvatarChoice(settings, gm._GetIndexAvatarMainPlayer());
    // The front page's avatar is a separate picture from the choices in the settings, so it needs
    // its own update.
    if (playerAvatar != nullptr) {
        playerAvatar->SetSprite(ui::AvatarSprite(gm._GetIndexAvatarMainPlayer()));
    }
    ui::ShowCardBackChoice(settings, gm._GetIndexCardBack());
    _UpdateCardIconImage(gm._GetIndexCardIcon());
    _UpdateSettingTab(_IndexTabSetting);
    _RatingCheck();
    ReadRecords();
    _DailyRewardCheck();
    KeepLightRayTurning();
}

void ZANMainMenu::OnEnable() {
    // The callback holds a handle rather than `this`, and does nothing once the menu is gone.
    engine::Handle<ZANMainMenu> self(this);
    rewardListener_ = ZANAdsManager::EventRewardComplete.Scoped([self](bool value) {
        if (ZANMainMenu* menu = self.get()) {
            menu->RewardComplete(value);
        }
    });
}

void ZANMainMenu::OnDisable() {
    // Ends the subscription, so a disabled menu neither grants chips nor opens the popup.
    rewardListener_.reset();
}

void ZANMainMenu::Update() {
    const bool anySound =
        SoundManager()._GetEffectStatus() == 1 || SoundManager()._GetBackGroundStatus() == 1;
    const std::string& master = soundImage[anySound ? 1 : 0];
    // Compared first, as this runs every frame and the picture seldom changes.
    if (soundOrNoSoundImage != nullptr && soundOrNoSoundImage->sprite() != master) {
        soundOrNoSoundImage->SetSprite(master);
    }
    if (app().backPressed()) {
        OnBack();
    }
    // Checked every frame, so a drop is caught whatever caused it. A balance of 49 is topped up,
    // 50 is not. It comes before the label below, which then shows the new sum in the same frame.
    if (ZANChipManager::_GetChipPlayer(0) < kTopUpBelow) {
        ZANChipManager::_PlusChipPlayer(0, Money::KEY_GET_MONEY_PLAYER[3]);
        SetShown(_StartUpAgainImage, true);
    }
    if (chipHavingText != nullptr) {
        chipHavingText->text = ZANScoreHelper::FormatMoneyMenu(ZANChipManager::_GetChipPlayer(0));
    }
    KeepLightRayTurning();
}

void ZANMainMenu::OnBack() {
    // An open dialog is a panel and took the key itself; then the side menu goes back.
    engine::Animator* slide = sideMenu.animatorSlide;
    // "Run" set with "Up" clear means the side menu is out. The first press tucks it away by
    // setting "Up", so the next press falls through to quitting.
    if (slide != nullptr && slide->GetBool("Run") && !slide->GetBool("Up")) {
        _BackGroundButton();
        return;
    }
    QuitGame();
}

void ZANMainMenu::QuitGame() {
    CORE::IOManager::Instance().SaveAll();
    app().Quit();
}

// The whole balance up to 10000, and nothing for a negative one: 25000 pays 10000, 3000 pays 3000,
// -5 pays 0. The fee alone can therefore never push a balance below zero.
std::int64_t ZANMainMenu::NewGameFee(std::int64_t balance) {
    return std::clamp<std::int64_t>(balance, 0, kNewGameCharge);
}

std::string ZANMainMenu::NewGameAlertText(std::int64_t balance) {
    // Uses the same function as the charge in _NewGameButtonEvent, so the sum announced and the
    // sum taken follow one rule.
    return "Start a new game instead?\nYou will lose " +
           ZANScoreHelper::FormatMoneyMenu(NewGameFee(balance)) + " chips.";
}

void ZANMainMenu::_PlayButton() {
    PlayEffect(SoundClips::kClick);
    ZANGameManager& gm = GameManager();
    gm._SetChanged(true);
    if (gm._GetPlaying() == 0) {
        SetShown(bettingDialog, true);
        SetInteractable(bettingPlayButton, true);
    } else {
        // The balance may have moved since the menu opened (the daily gift).
        if (_AlertDialogText != nullptr) {
            _AlertDialogText->text = NewGameAlertText(ZANChipManager::_GetChipPlayer(0));
        }
        SetShown(_AlertDialog, true);
    }
}

void ZANMainMenu::_ContinueButtonEvent() {
    PlayEffect(SoundClips::kClick);
    // Saved before the scene is left, so that no pending change waits on the table scene.
    CORE::IOManager::Instance().SaveAll();
    app().LoadScene(ZANMoneyBettingChoose::TableSceneName());
}

void ZANMainMenu::_NewGameButtonEvent() {
    ZANGameManager& gm = GameManager();
    gm._SetChanged(true);
    PlayEffect(SoundClips::kClick);
    // The cleared match and its fee are one save.
    gm._SetPlaying(0, false);
    // Read once, so the fee and the remainder come from the same figure. A balance of 3000 ends at
    // 0, which the next Update finds below 50 and tops up, opening its notice as well.
    const std::int64_t balance = ZANChipManager::_GetChipPlayer(0);
    ZANChipManager::_SetChipPlayer(0, balance - NewGameFee(balance));
    SetShown(_AlertDialog, false);
    SetShown(bettingDialog, true);
    SetInteractable(bettingPlayButton, true);
}

void ZANMainMenu::_ExitAlertDialogEvent() {
    PlayEffect(SoundClips::kClick);
    SetShown(_AlertDialog, false);
}

void ZANMainMenu::_AdsButtonClick() {
    PlayEffect(SoundClips::kClick);
    ZANAdsManager* ads = ZANAdsManager::Instance.get();
    if (ads != nullptr) {
        ads->ShowRewardBasedVideo();
    }
    // Read after the request, so it reflects whatever the call did to the flag. Without an ads
    // manager the player gets the same message.
    if (ads == nullptr || !ads->isHadAds) {
        ShowPopup("No ads available");
    }
}

void ZANMainMenu::RewardComplete(bool value) {
    if (value) {
        GrantRewardVideoChips(true);
        // The amount is written into the text, not taken from the grant, so a change to one needs
        // a change to the other.
        ShowPopup("You have received 200 chips");
    } else {
        ShowPopup("Video not complete");
    }
}

void ZANMainMenu::ShowPopup(const char* message) {
    if (popupText != nullptr) {
        popupText->text = message;
    }
    SetShown(_PopupAdsImage, true);
}

void ZANMainMenu::_ExitPopupAdsImage() {
    PlayEffect(SoundClips::kClick);
    GameManager()._SetChanged(true);
    SetShown(_PopupAdsImage, false);
}

void ZANMainMenu::_ExitStartUpAgainImage() {
    PlayEffect(SoundClips::kClick);
    GameManager()._SetChanged(true);
    SetShown(_StartUpAgainImage, false);
    SetInteractable(bettingPlayButton, true);
}

void ZANMainMenu::HintChoose() {
    ZANGameManager& gm = GameManager();
    const bool on = !gm.GetHint();
    gm.SetHint(on);
    SetShown(hintCheck, on);
}

void ZANMainMenu::_SmenuButton() {
    PlayEffect(SoundClips::kClick);
    if (sideMenu.animatorSlide != nullptr) {
        sideMenu.animatorSlide->SetBool("Run", true);
    }
    _SlideFunction();
}

void ZANMainMenu::_SlideFunction() {
    if (engine::Animator* slide = sideMenu.animatorSlide) {
        // Flips the state on each call, unlike _BackGroundButton, which only ever sets "Up" and so
        // can be repeated without bringing the menu back out.
        slide->SetBool("Up", !slide->GetBool("Up"));
    }
}

void ZANMainMenu::_BackGroundButton() {
    engine::Animator* slide = sideMenu.animatorSlide;
    if (slide != nullptr && !slide->GetBool("Up")) {
        slide->SetBool("Up", true);
    }
}

void ZANMainMenu::ShowHelp() {
    if (howtoplay != nullptr) {
        howtoplay->ShowblnHowToPlay();
    }
}

void ZANMainMenu::FaceBookButton() {
    ui::OpenConfiguredAddress(ZANConfig::KEY_OPEN_URL::KEY_OPEN_URL_FACEBOOK, notice);
}

}  // namespace NUX::TARVIO
