#pragma once

#include <string>

#include "tools/forge/Canvas.h"

namespace forge {

Picture ChipIcon();                   // 64 x 64 chip beside every balance
Picture GameIcon(int size);           // the desktop entry's icon
Picture StartupPicture();             // 1280 x 720 start-up screen
Picture Logo();                       // 560 x 180 title of the menu
Picture RewardImage(bool available);  // daily reward claim button: open gift / waiting gift
Picture LightRay();                   // turning rays behind the available reward
Picture WaitingBadge();               // clock badge on the menu's reward button
Picture PromotionPicture();           // 1280 x 720 house ad shown as the desktop interstitial
Picture PromotionBanner();            // 960 x 150 house ad strip shown as the desktop banner

// Sizes of the desktop icon theme that get a GameIcon of their own; the 256 px
// icon is the loose window icon, which the theme takes as it is.
inline constexpr int kDesktopIconSizes[] = {48, 64, 128};
// Asset name of the desktop icon of a size: "icon_48".
std::string DesktopIconName(int size);

}  // namespace forge
