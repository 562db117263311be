#pragma once

#include <vector>

#include "engine/runtime/App.h"
#include "game/ui/SettingsDialog.h"

namespace NUX::TARVIO::ui {

// How the settings dialog shows its state, the same in both scenes. The
// controllers decide what changed and store it; these only draw.

// Shows tab page `index` alone (0 avatar, 1 card pack, 2 sound, 3 game); its
// header icon fully opaque, the others at 180/255.
void ShowSettingTab(const SettingsDialogWidgets& w, int index);

// Every entry but the chosen one shows its cover; the chosen one shows its
// frame instead. An index outside the list (damaged) chooses entry 0, as
// the pictures read it.
void ShowChoice(const ChoiceList& list, int selected);

// The chosen avatar: the large current avatar, the avatar tab icon and the frame.
void ShowAvatarChoice(const SettingsDialogWidgets& w, int index);
// The chosen table background: covers, and the background tab icon.
void ShowBackgroundChoice(const SettingsDialogWidgets& w, int index);
void ShowCardBackChoice(const SettingsDialogWidgets& w, int index);
// The stored card face style: non-zero marks the big faces (entry 1), 0 the classic ones.
void ShowCardFaceChoice(const SettingsDialogWidgets& w, int style);

// A switch's state: the on or off marker's picture, "ON" on the left or
// "OFF" on the right, and the knob moving to the marker's x over
// `knobSeconds` of game time (0: at once).
void ShowSwitch(engine::App& app, const SettingsDialogWidgets& w, const SlideSwitch& s, bool on,
                float knobSeconds);
// The game tab's two switches as stored (ZANGameManager).
void ShowGameSwitches(engine::App& app, const SettingsDialogWidgets& w, float knobSeconds);
// Flips one of them (the expected points' or the strong robots') and stores
// what it now shows; true when that is on.
bool FlipGameSwitch(engine::App& app, const SettingsDialogWidgets& w, const SlideSwitch& s,
                    float knobSeconds);

// True while the switch shows the off marker's picture.
bool SwitchShowsOff(const SettingsDialogWidgets& w, const SlideSwitch& s);

}  // namespace NUX::TARVIO::ui
