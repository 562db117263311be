// The menu's settings: the dialog and its tabs, the avatar, background, card
// back and card face choices, the two sound switches and the master sound button.

#include "engine/runtime/App.h"
#include "game/menu/ZANMainMenu.h"
#include "game/services/ZANSoundManager.h"
#include "game/state/ZANGameManager.h"
#include "game/ui/SettingsDisplay.h"
#include "game/ui/Sprites.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO {
namespace {

// Knob travel when a switch is flipped by hand, and when it is redrawn.
constexpr float kFlipSeconds = 0.2f;
constexpr float kRedrawSeconds = 0.5f;

bool InRange(int index, int count) {
    return index >= 0 && index < count;
}

}  // namespace

void ZANMainMenu::_SettingDialog() {
    PlayEffect(SoundClips::kClick);
    ui::SetShown(settings._SettingDialogImage, true);
    _UpdateSettingTab(_IndexTabSetting);
}

void ZANMainMenu::_ExitSettingImage() {
    PlayEffect(SoundClips::kClick);
    ui::SetShown(settings._SettingDialogImage, false);
    _IndexTabSetting = 0;
}

void ZANMainMenu::_SubTabSetting(int index) {
    if (!InRange(index, ui::kSettingTabs)) {
        return;
    }
    _IndexTabSetting = index;
    _UpdateSettingTab(index);
}

void ZANMainMenu::_UpdateSettingTab(int index) {
    ui::ShowSettingTab(settings, index);
}

void ZANMainMenu::_SubAvatar(int index) {
    if (!InRange(index, ui::kAvatarCount)) {
        return;
    }
    PlayEffect(SoundClips::kClick);
    GameManager()._SetIndexAvatarMainPlayer(index);
    ui::ShowAvatarChoice(settings, index);
    if (playerAvatar != nullptr) {
        playerAvatar->SetSprite(ui::AvatarSprite(index));
    }
}

void ZANMainMenu::_SubBackGround(int index) {
    if (!InRange(index, ui::kBackgroundCount)) {
        return;
    }
    PlayEffect(SoundClips::kClick);
    GameManager()._SetIndexBackGround(index);
    ui::ShowBackgroundChoice(settings, index);
}

void ZANMainMenu::_SubCardBack(int index) {
    if (!InRange(index, ui::kCardBackCount)) {
        return;
    }
    PlayEffect(SoundClips::kClick);
    GameManager()._SetIndexCardBack(index);
    ui::ShowCardBackChoice(settings, index);
}

void ZANMainMenu::_SubCardIcon(int index) {
    if (!InRange(index, ui::kCardFaceStyles)) {
        return;
    }
    PlayEffect(SoundClips::kClick);
    _UpdateCardIconImage(index);
}

void ZANMainMenu::_UpdateCardIconImage(int index) {
    ZANGameManager& gm = GameManager();
    gm._SetIndexCardIcon(index);
    ui::ShowCardFaceChoice(settings, gm._GetIndexCardIcon());
}

void ZANMainMenu::ShowSoundSwitches(float knobSeconds) {
    ZANSoundManager& sound = SoundManager();
    ui::ShowSwitch(app(), settings, settings._SlideBoxBackGroundSoundButton,
                   sound._GetBackGroundStatus() == 1, knobSeconds);
    ui::ShowSwitch(app(), settings, settings._SlideBoxEffectSoundButton,
                   sound._GetEffectStatus() == 1, knobSeconds);
}

void ZANMainMenu::FlipSwitch(ui::SlideSwitch& s, bool music) {
    PlayEffect(SoundClips::kClick);
    const bool on = ui::SwitchShowsOff(settings, s);
    ui::ShowSwitch(app(), settings, s, on, kFlipSeconds);
    ZANSoundManager& sound = SoundManager();
    if (!music) {
        sound._SetEffectStatus(on ? 1 : 0);
    } else if (on) {
        sound._PlayBackGroundMusic();
    } else {
        sound._StopBackGroundMusic();
    }
}

void ZANMainMenu::_SoundEffectSlideBox() {
    FlipSwitch(settings._SlideBoxEffectSoundButton, false);
}

void ZANMainMenu::_SoundBackGroundSlideBox() {
    FlipSwitch(settings._SlideBoxBackGroundSoundButton, true);
}

void ZANMainMenu::ExpectedPointsSwitch() {
    PlayEffect(SoundClips::kClick);
    ui::FlipGameSwitch(app(), settings, settings.expectedPointsSwitch, kFlipSeconds);
}

void ZANMainMenu::StrongRobotsSwitch() {
    PlayEffect(SoundClips::kClick);
    ui::FlipGameSwitch(app(), settings, settings.strongRobotsSwitch, kFlipSeconds);
}

void ZANMainMenu::_SoundOrNoSoundButton() {
    PlayEffect(SoundClips::kClick);
    ZANSoundManager& sound = SoundManager();
    const bool allOff =
        soundOrNoSoundImage != nullptr && soundOrNoSoundImage->sprite() == soundImage[0];
    if (soundOrNoSoundImage != nullptr) {
        soundOrNoSoundImage->SetSprite(soundImage[allOff ? 1 : 0]);
    }
    sound._SetEffectStatus(allOff ? 1 : 0);
    if (allOff) {
        sound._PlayBackGroundMusic();
    } else {
        sound._StopBackGroundMusic();
    }
    ShowSoundSwitches(kRedrawSeconds);
}

}  // namespace NUX::TARVIO
