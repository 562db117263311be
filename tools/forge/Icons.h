#pragma once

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

}  // namespace forge
