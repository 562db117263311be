/*
 * Connects each button of a built settings dialog to a member function of the scene, through the
 * handle `h`. It runs after BuildSettingsDialog has filled `w`, since the button pointers are used
 * unchecked. A button's position in its list becomes the number its handler receives, so the build
 * order decides which choice is stored.
 */
#pragma once

#include <cstddef>
#include <utility>

#include "engine/runtime/Call.h"
#include "game/ui/SettingsDialog.h"

namespace NUX::TARVIO::ui {

// Wires the settings dialog's controls to the operations of the scene that
// shows it; the menu and the table name them alike.
template <class Scene>
void WireSettingsDialog(SettingsDialogWidgets& w, const engine::Handle<Scene>& h) {
    w.dialog.close->AddListener(engine::Call(h, &Scene::_ExitSettingImage));
    for (std::size_t i = 0; i < w.tabButtons.size(); ++i) {
        w.tabButtons[i]->AddListener(engine::Call(h, &Scene::_SubTabSetting, static_cast<int>(i)));
    }
    for (std::size_t i = 0; i < w.avatarButtons.size(); ++i) {
        w.avatarButtons[i]->AddListener(engine::Call(h, &Scene::_SubAvatar, static_cast<int>(i)));
    }
    // These three operations share one signature, so a single loop serves them; the button
    // BackGround3 calls `_SubBackGround(3)`.
    const std::pair<ChoiceList*, void (Scene::*)(int)> lists[] = {
        {&w._BackGroundIconGamePlay, &Scene::_SubBackGround},
        {&w._CardBackChoose, &Scene::_SubCardBack},
        {&w._CardIconChoose, &Scene::_SubCardIcon},
    };
    for (const auto& [list, op] : lists) {
        for (std::size_t i = 0; i < list->buttons.size(); ++i) {
            list->buttons[i]->AddListener(engine::Call(h, op, static_cast<int>(i)));
        }
    }
    // The switch handlers are given no on or off value and have to work out the new state
    // themselves.
    w._SlideBoxEffectSoundButton.button->AddListener(engine::Call(h, &Scene::_SoundEffectSlideBox));
    w._SlideBoxBackGroundSoundButton.button->AddListener(
        engine::Call(h, &Scene::_SoundBackGroundSlideBox));
    w.expectedPointsSwitch.button->AddListener(engine::Call(h, &Scene::ExpectedPointsSwitch));
    w.strongRobotsSwitch.button->AddListener(engine::Call(h, &Scene::StrongRobotsSwitch));
}

}  // namespace NUX::TARVIO::ui
