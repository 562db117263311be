#pragma once

#include "tools/forge/Canvas.h"

namespace forge {

// Dialog frame with a gold rim and a title band; the scene writes the title.
Picture DialogFrame(int width, int height);

// Plain rounded panel for seat boxes, history rows and statistic columns.
Picture Panel(int width, int height, bool light);

// Full-screen dimmer behind dialogs (stretched by the scene).
Picture Backdrop();

// Settings tab icons: 0 avatar, 1 card pack, 2 sound.
Picture TabIcon(int tab);

}  // namespace forge
