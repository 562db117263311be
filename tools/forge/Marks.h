#pragma once

#include "tools/forge/Canvas.h"

namespace forge {

// Small state pictures of the table and the menus.
Picture ConfirmMark(bool right);  // placement mark: green tick or red cross
Picture WinLose(bool win);        // result badge of a seat
Picture SoundImage(bool on);      // master sound button: speaker with waves or muted
Picture SwitchTrack(bool on);     // sliding switch body, green when on
Picture SwitchKnob();             // the switch's round knob
Picture CheckBox();               // hint switch body: its off look, like the sound button's
Picture CheckMark();              // hint switch's first child: its on look, over the body

// The keyboard focus on a card of the arrangement panel: a gold rim with a
// soft glow just outside a card's outline, as the selection pictures draw
// theirs. The card (kCardWidth x kCardHeight) sits in the middle with
// kFocusMargin pixels all round.
inline constexpr int kFocusMargin = 14;
Picture CardFocusRim();

}  // namespace forge
