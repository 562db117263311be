// The menu's settings: the dialog's handlers (one set with the table's, in
// ui::SettingsController) and the master sound button.

#include "game/menu/ZANMainMenu.h"
#include "game/ui/Sprites.h"

namespace NUX::TARVIO {
namespace {

// Knob travel when a switch is flipped by hand.
constexpr float kFlipSeconds = 0.2f;

}  // namespace

// The avatar hook captures this menu, so the returned scene must not be used after the menu is
// gone. It tests playerAvatar when it is called, not here, so the image may be set after the hooks
// are built.
ui::SettingsScene ZANMainMenu::SettingsHooks() {
    ui::SettingsScene scene;
    scene.knobSeconds = kFlipSeconds;
    scene.avatar = [this](int index) {
        if (playerAvatar != nullptr) {
            playerAvatar->SetSprite(ui::AvatarSprite(index));
        }
    };
    return scene;
}

void ZANMainMenu::_SettingDialog() {
    settingsControl.Open();
}

void ZANMainMenu::_ExitSettingImage() {
    settingsControl.Close();
}

void ZANMainMenu::_SubTabSetting(int index) {
    settingsControl.ShowTab(index);
}

// Makes the same controller call as _SubTabSetting, so for one index both entry points lead to the
// same tab.
void ZANMainMenu::_UpdateSettingTab(int index) {
    settingsControl.ShowTab(index);
}

void ZANMainMenu::_SubAvatar(int index) {
    settingsControl.ChooseAvatar(index);
}

void ZANMainMenu::_SubBackGround(int index) {
    settingsControl.ChooseBackground(index);
}

void ZANMainMenu::_SubCardBack(int index) {
    settingsControl.ChooseCardBack(index);
}

void ZANMainMenu::_SubCardIcon(int index) {
    settingsControl.ChooseCardFace(index);
}

// Not interchangeable with _SubCardIcon: that one goes to ChooseCardFace, this one to
// StoreCardFace.
void ZANMainMenu::_UpdateCardIconImage(int index) {
    settingsControl.StoreCardFace(index);
}

// The caller gives the knob's travel time here; kFlipSeconds reaches the controller only through
// SettingsHooks.
void ZANMainMenu::ShowSoundSwitches(float knobSeconds) {
    settingsControl.ShowSoundSwitches(knobSeconds);
}

void ZANMainMenu::_SoundEffectSlideBox() {
    settingsControl.FlipEffects();
}

void ZANMainMenu::_SoundBackGroundSlideBox() {
    settingsControl.FlipMusic();
}

void ZANMainMenu::ExpectedPointsSwitch() {
    settingsControl.FlipExpectedPoints();
}

void ZANMainMenu::StrongRobotsSwitch() {
    settingsControl.FlipStrongRobots();
}

// Hands over two of the menu's own members, which the scene built in SettingsHooks does not carry.
void ZANMainMenu::_SoundOrNoSoundButton() {
    settingsControl.SwitchAllSound(soundOrNoSoundImage, soundImage);
}

}  // namespace NUX::TARVIO
