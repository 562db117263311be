#pragma once

namespace NUX::TARVIO::ui {

// Plays the button click (effect 0) through the sound manager, when there is one.
void PlayClick();

}  // namespace NUX::TARVIO::ui
