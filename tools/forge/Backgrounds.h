#pragma once

#include <string>

#include "tools/forge/Canvas.h"

namespace forge {

inline constexpr int kBackgroundCount = 4;
inline constexpr int kBackgroundWidth = 1280;
inline constexpr int kBackgroundHeight = 720;
inline constexpr int kBackgroundIconWidth = 192;
inline constexpr int kBackgroundIconHeight = 108;

// Table background number `style` (0 green felt, 1 blue felt, 2 red felt,
// 3 night purple), full screen at 16:9.
Picture Background(int style);

// The same table shrunk into a thumbnail for the settings choice list; it has
// no frame, the list's cover and selected rim mark the choice.
Picture BackgroundIcon(int style);

// The menu's own backdrop: deep navy with soft card silhouettes.
Picture MenuBackground();

std::string BackgroundName(int style);      // "background_0"
std::string BackgroundIconName(int style);  // "background_icon_0"

}  // namespace forge
