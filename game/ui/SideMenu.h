#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/runtime/Animator.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Button.h"
#include "engine/runtime/GameObject.h"

namespace NUX::TARVIO::ui {

// The side menu both scenes have: a menu button in the top right corner and
// a tray of up to six round buttons, each with its caption beside it, that
// slides in from the right edge (a column), or, where a column would cover
// a seat (the table), a strip along the top edge left of the button, each
// caption under its button, that slides down from above. Its animation state
// has two booleans: "Run" must be true for it to move at all, and "Up" true
// keeps it tucked away, false brings it out. It starts tucked away with "Run"
// false. A click on the scene's background should set "Up" (the controllers'
// _BackGroundButton).

struct SideMenuEntry {
    std::string name;     // object name of the entry's button
    std::string sprite;   // its round icon
    std::string caption;  // what it says, left of the tray
};

// Sockets of the tray.
inline constexpr std::size_t kSideMenuEntries = 6;

struct SideMenuWidgets {
    engine::Button* smenuButton = nullptr;      // object "SmenuButton"
    engine::Animator* animatorSlide = nullptr;  // on `panel`
    engine::GameObject* panel = nullptr;        // what slides ("SidePanel")
    std::vector<engine::Button*> entries;       // in the order given, top down
};

// Seconds the panel takes to come out or go back.
inline constexpr float kSideMenuSeconds = 0.25f;

enum class SideMenuLayout { Column, Row };

// Entries beyond the tray's six are left out.
SideMenuWidgets BuildSideMenu(engine::App& app, engine::GameObject* parent,
                              std::span<const SideMenuEntry> entries,
                              SideMenuLayout layout = SideMenuLayout::Column);

// The side menu's handlers, the same in both scenes. The menu button: a
// click, "Run" on, and the tray comes out or goes back.
void ToggleSideMenu(engine::Animator* slide);
// An entry chosen: the tray comes out or goes back.
void SlideSideMenu(engine::Animator* slide);
// A click on the scene's background: an open tray goes back.
void TuckSideMenu(engine::Animator* slide);

}  // namespace NUX::TARVIO::ui
