#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Image.h"
#include "game/ui/SettingsDialog.h"

namespace NUX::TARVIO {
class ZANGameManager;
}

namespace NUX::TARVIO::ui {

// What a scene adds to the settings dialog's handlers: how long a switch's
// knob slides when flipped by hand, and what the scene redraws of a choice.
// Every part may be left empty.
struct SettingsScene {
    float knobSeconds = 0;
    std::function<void(bool open)> shown;  // after the dialog opened or closed
    std::function<void(int)> avatar;       // after each choice is stored
    std::function<void(int)> background;
    std::function<void(int)> cardBack;
    std::function<void(int)> cardFace;
    std::function<void()> expectedPoints;  // after its switch flipped
};

// The settings dialog's handlers, one set for the menu and the table: each
// plays the click, stores the choice, redraws the dialog and tells the scene.
// The scene keeps the widgets and the open tab in its own fields; its named
// operations forward here.
class SettingsController {
  public:
    SettingsController(engine::Component& owner, SettingsDialogWidgets& widgets, int& tab,
                       SettingsScene scene);

    void Open();
    void Close();
    void ShowTab(int index);

    void ChooseAvatar(int index);
    void ChooseBackground(int index);
    void ChooseCardBack(int index);
    void ChooseCardFace(int index);
    // Stores the card face style and marks it, without the click.
    void StoreCardFace(int index);

    void FlipEffects();
    void FlipMusic();
    void FlipExpectedPoints();
    void FlipStrongRobots();
    // Both sound switches as stored.
    void ShowSoundSwitches(float knobSeconds);
    // The master sound button: all sound on when `button` shows pictures[0]
    // (all off), else all off; the button and the switches follow.
    void SwitchAllSound(engine::Image* button, const std::array<std::string, 2>& pictures);

  private:
    void Choose(int index, int count, void (ZANGameManager::*store)(int),
                void (*show)(const SettingsDialogWidgets&, int),
                const std::function<void(int)>& tell);
    void FlipSound(SlideSwitch& s, bool music);

    engine::Component& owner_;
    SettingsDialogWidgets& w_;
    int& tab_;
    SettingsScene scene_;
};

}  // namespace NUX::TARVIO::ui
