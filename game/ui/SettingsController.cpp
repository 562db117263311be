/*
 * Carries out what the player does in the settings dialog: each action plays the click, changes
 * the setting, redraws the widgets and, where the scene gave a hook, tells the scene. The picture
 * choices share Choose, except the card face, which has its own store step. The two sound switches
 * share FlipSound, and SwitchAllSound sets effects and music together. The open tab is kept in
 * tab_, which ShowTab sets and Open reads.
 */
#include "game/ui/SettingsController.h"

#include <utility>

#include "game/services/SoundClips.h"
#include "game/services/ZANSoundManager.h"
#include "game/state/ZANGameManager.h"
#include "game/ui/SettingsDisplay.h"
#include "game/ui/Sprites.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO::ui {
namespace {

// Knob travel when the master sound button redraws the switches.
constexpr float kRedrawSeconds = 0.5f;

bool InRange(int index, int count) {
    return index >= 0 && index < count;
}

void Tell(const std::function<void(int)>& hook, int index) {
    if (hook) {
        hook(index);
    }
}

}  // namespace

// One of `count` pictures chosen: stored, shown as chosen, told to the scene.
void SettingsController::Choose(int index, int count, void (ZANGameManager::*store)(int),
                                void (*show)(const SettingsDialogWidgets&, int),
                                const std::function<void(int)>& tell) {
    // An index out of range leaves before the click, so it makes no sound and changes nothing.
    if (!InRange(index, count)) {
        return;
    }
    PlayEffect(SoundClips::kClick);
    (GameManager().*store)(index);
    show(w_, index);
    // The scene is told last, so its hook runs with the choice already stored and shown.
    Tell(tell, index);
}

SettingsController::SettingsController(engine::Component& owner, SettingsDialogWidgets& widgets,
                                       int& tab, SettingsScene scene)
    : owner_(owner), w_(widgets), tab_(tab), scene_(std::move(scene)) {}

void SettingsController::Open() {
    PlayEffect(SoundClips::kClick);
    SetShown(w_._SettingDialogImage, true);
    ShowTab(tab_);
    if (scene_.shown) {
        scene_.shown(true);
    }
}

void SettingsController::Close() {
    PlayEffect(SoundClips::kClick);
    SetShown(w_._SettingDialogImage, false);
    // Back to the first tab, so the next Open starts there and not on the tab last used.
    tab_ = 0;
    if (scene_.shown) {
        scene_.shown(false);
    }
}

// Plays no click of its own, since Open calls it right after playing one. An index out of range
// keeps the current tab.
void SettingsController::ShowTab(int index) {
    if (!InRange(index, kSettingTabs)) {
        return;
    }
    tab_ = index;
    ShowSettingTab(w_, index);
}

void SettingsController::ChooseAvatar(int index) {
    Choose(index, kAvatarCount, &ZANGameManager::_SetIndexAvatarMainPlayer, ShowAvatarChoice,
           scene_.avatar);
}

void SettingsController::ChooseBackground(int index) {
    Choose(index, kBackgroundCount, &ZANGameManager::_SetIndexBackGround, ShowBackgroundChoice,
           scene_.background);
}

void SettingsController::ChooseCardBack(int index) {
    Choose(index, kCardBackCount, &ZANGameManager::_SetIndexCardBack, ShowCardBackChoice,
           scene_.cardBack);
}

void SettingsController::ChooseCardFace(int index) {
    if (!InRange(index, kCardFaceStyles)) {
        return;
    }
    PlayEffect(SoundClips::kClick);
    StoreCardFace(index);
    Tell(scene_.cardFace, index);
}

// Stores and redraws without the click or the scene's hook; ChooseCardFace adds both and checks
// the range first.
void SettingsController::StoreCardFace(int index) {
    ZANGameManager& gm = GameManager();
    gm._SetIndexCardIcon(index);
    // Marks the index read back from the manager, so the picture shown as chosen is the one the
    // manager now holds.
    ShowCardFaceChoice(w_, gm._GetIndexCardIcon());
}

void SettingsController::FlipSound(SlideSwitch& s, bool music) {
    PlayEffect(SoundClips::kClick);
    // The new state comes from what the switch shows, not from the sound manager: a switch showing
    // off gives on = true, so the effects status becomes 1 or the music starts.
    const bool on = SwitchShowsOff(w_, s);
    ShowSwitch(owner_.app(), w_, s, on, scene_.knobSeconds);
    ZANSoundManager& sound = SoundManager();
    if (!music) {
        sound._SetEffectStatus(on ? 1 : 0);
    } else if (on) {
        sound._PlayBackGroundMusic();
    } else {
        sound._StopBackGroundMusic();
    }
}

void SettingsController::FlipEffects() {
    FlipSound(w_._SlideBoxEffectSoundButton, false);
}

void SettingsController::FlipMusic() {
    FlipSound(w_._SlideBoxBackGroundSoundButton, true);
}

void SettingsController::FlipExpectedPoints() {
    PlayEffect(SoundClips::kClick);
    FlipGameSwitch(owner_.app(), w_, w_.expectedPointsSwitch, scene_.knobSeconds);
    // Called after the flip, so the scene's hook finds the switch already changed; the hook gets
    // no value and has to look the state up.
    if (scene_.expectedPoints) {
        scene_.expectedPoints();
    }
}

void SettingsController::FlipStrongRobots() {
    PlayEffect(SoundClips::kClick);
    // The robots of a match already dealt keep the rows they have.
    FlipGameSwitch(owner_.app(), w_, w_.strongRobotsSwitch, scene_.knobSeconds);
}

// Draws both switches from the sound manager's own status, where 1 means on, and changes no
// setting.
void SettingsController::ShowSoundSwitches(float knobSeconds) {
    ZANSoundManager& sound = SoundManager();
    ShowSwitch(owner_.app(), w_, w_._SlideBoxBackGroundSoundButton,
               sound._GetBackGroundStatus() == 1, knobSeconds);
    ShowSwitch(owner_.app(), w_, w_._SlideBoxEffectSoundButton, sound._GetEffectStatus() == 1,
               knobSeconds);
}

void SettingsController::SwitchAllSound(engine::Image* button,
                                        const std::array<std::string, 2>& pictures) {
    PlayEffect(SoundClips::kClick);
    if (button == nullptr) {
        return;
    }
    // The button's picture is the state: pictures[0] stands for off and pictures[1] for on.
    // Showing pictures[0], a click puts up pictures[1], sets the effects status to 1 and starts
    // the music; showing anything else, it turns both off.
    const bool allOff = button->sprite() == pictures[0];
    button->SetSprite(pictures[allOff ? 1 : 0]);
    ZANSoundManager& sound = SoundManager();
    sound._SetEffectStatus(allOff ? 1 : 0);
    if (allOff) {
        sound._PlayBackGroundMusic();
    } else {
        sound._StopBackGroundMusic();
    }
    // Has to come last, because the switches are drawn from the statuses set just above.
    ShowSoundSwitches(kRedrawSeconds);
}

}  // namespace NUX::TARVIO::ui
