#pragma once

#include "engine/runtime/App.h"

namespace NUX::TARVIO {

// Scene path of the menu; the mainmenu bundle lists it.
inline constexpr const char* kMenuScenePath = "scenes/Menu.scene";

// Builds the menu scene: the front page (balance, logo, play button, the row
// of round buttons, the side menu, the promotion panel), its dialogs (table
// choice, daily reward, history, statistics, settings, help, the alert, the
// rating prompt, the reward-video popup and the top-up notice), and the
// controllers ZANChipManager, ZANMainMenu, ZANMoneyBettingChoose and
// ZANNotification with every control wired to its operation. The first menu
// of a launch also makes the objects that live from then on: the game, sound
// and ads managers.
void BuildMenu(engine::App& app);

// Registers the builder under kMenuScenePath; the mainmenu bundle makes it loadable.
void RegisterMenu(engine::App& app);

}  // namespace NUX::TARVIO
