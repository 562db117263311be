#pragma once

#include "engine/runtime/App.h"

namespace NUX::TARVIO {

// Scene path of the menu; the mainmenu bundle lists it.
inline constexpr const char* kMenuScenePath = "scenes/Menu.scene";

// Builds the menu scene: the front page (balance, logo, play button, the row
// of round buttons, the side menu), its dialogs (table choice, daily reward,
// history, statistics, settings, help, the alert, the rating prompt, the
// reward-video popup and the top-up notice), and the controllers
// ZANChipManager, ZANMainMenu and ZANMoneyBettingChoose with every control
// wired to its operation.
void BuildMenu(engine::App& app);

}  // namespace NUX::TARVIO
