#pragma once

#include <functional>

#include "engine/runtime/App.h"
#include "engine/runtime/Button.h"
#include "engine/runtime/Call.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "game/menu/ZANMainMenu.h"

namespace NUX::TARVIO::menu {

// The pieces of the menu scene's builder, one per part of the screen. Each
// makes its widgets under `parent`, fills the controller's fields and wires
// the controls to its operations.

// The menu's controls call its operations while it lives.
using engine::Call;
// An operation of the menu, as the builders' layout tables name it.
using Op = void (ZANMainMenu::*)();
// A round button of the menu (the front page's row, the side menu): its
// object name, its icon, its caption and the operation it calls.
struct RoundButton {
    const char* name;
    const char* sprite;
    const char* caption;
    Op op;
};

void BuildFrontPage(engine::App& app, engine::GameObject* parent, ZANMainMenu& menu);
void BuildDailyReward(engine::App& app, engine::GameObject* parent, ZANMainMenu& menu);
void BuildHistoryBoard(engine::App& app, engine::GameObject* parent, ZANMainMenu& menu);
void BuildSmallDialogs(engine::App& app, engine::GameObject* parent, ZANMainMenu& menu);
void WireSettings(ZANMainMenu& menu);
void WireStatistics(ZANMainMenu& menu);
// The table choice under `parent`; the menu gets its dialog and play button.
void BuildTableChoice(engine::App& app, engine::GameObject* parent, ZANMainMenu& menu);

}  // namespace NUX::TARVIO::menu
