#pragma once

#include <array>
#include <vector>

#include "engine/runtime/App.h"
#include "engine/runtime/Button.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Text.h"
#include "game/ui/Dialog.h"

namespace NUX::TARVIO::ui {

// The settings dialog both scenes show: four tabs (avatar; card pack: table
// background, card back, card face style; sound: music and effects switches;
// game: the expected points and strong robots switches).
// The builder makes the tree and returns the widgets each controller keeps in
// its own fields; the controllers (the menu's and the table's) wire the
// buttons to their operations and draw the state with SettingsDisplay.h.

// A sliding switch: its picture is the on or off marker's, child 0 is the
// caption ("ON" / "OFF") and child 1 the knob.
struct SlideSwitch {
    engine::GameObject* root = nullptr;
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
    engine::Text* caption = nullptr;
    engine::GameObject* knob = nullptr;
    float halfWidth = 0;  // world units: where the caption sits for each alignment
};

// A list of pictures to choose from: every entry has a cover (child 0) shown
// while it is not the chosen one, and a selected frame (child 1) shown while it is.
struct ChoiceList {
    std::vector<engine::GameObject*> entries;
    std::vector<engine::Button*> buttons;
};

inline constexpr int kSettingTabs = 4;

struct SettingsDialogWidgets {
    Dialog dialog;
    engine::GameObject* _SettingDialogImage = nullptr;  // dialog.root
    // The tab pages and their header icons (child 0 shows the chosen avatar,
    // child 1 the chosen background, child 2 the sound icon, child 3 the game's).
    engine::GameObject* _TabAvatar = nullptr;
    engine::GameObject* _TabPack = nullptr;
    engine::GameObject* _TabSound = nullptr;
    engine::GameObject* tabGame = nullptr;
    std::array<engine::Image*, kSettingTabs> _BoardIcon{};
    std::array<engine::Button*, kSettingTabs> tabButtons{};
    engine::GameObject* tabMarker = nullptr;  // the bar under the open tab
    // Avatar tab: the twelve avatars (robots use the first ten), a frame on the
    // chosen one, and the large current avatar.
    std::vector<engine::Image*> _AvatarMainPlayer;
    std::vector<engine::Button*> avatarButtons;
    engine::GameObject* avatarSelected = nullptr;
    engine::Image* _CurrentAvatar = nullptr;
    // Card-pack tab.
    ChoiceList _BackGroundIconGamePlay;  // 4 table backgrounds
    ChoiceList _CardBackChoose;          // 4 card backs
    ChoiceList _CardIconChoose;          // 0 classic faces, 1 big faces
    // Sound tab: the two switches and the hidden markers whose pictures and
    // horizontal positions the switches copy.
    SlideSwitch _SlideBoxEffectSoundButton;
    SlideSwitch _SlideBoxBackGroundSoundButton;
    engine::Image* _PositionButtonOn = nullptr;
    engine::Image* _PositionButtonOff = nullptr;
    // Game tab: "Show expected points" and "Strong robots".
    SlideSwitch expectedPointsSwitch;
    SlideSwitch strongRobotsSwitch;
};

// Builds the hidden dialog "SettingDialog" under `parent`. Object names, for
// scripts and tests: SettingDialogClose, BoardIcon0..3, Avatar00..11,
// BackGround0..3, CardBack0..3, CardIcon0..2, SlideBoxBackGroundSound (music),
// SlideBoxEffectSound (effects), SlideBoxExpectedPoints, SlideBoxStrongRobots.
SettingsDialogWidgets BuildSettingsDialog(engine::App& app, engine::GameObject* parent);

}  // namespace NUX::TARVIO::ui
