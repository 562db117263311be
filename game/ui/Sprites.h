#pragma once

#include <string>

namespace NUX::TARVIO::ui {

// Sprite names of the pictures chosen by index (the asset forge's names).
// An index outside a list falls back to its first entry, so a damaged stored
// choice shows a picture instead of failing.

inline constexpr int kAvatarCount = 12;     // robots use 0 to 9
inline constexpr int kBackgroundCount = 4;  // table backgrounds
inline constexpr int kCardBackCount = 4;
inline constexpr int kCardFaceStyles = 3;  // 0 classic, 1 big, 2 four-colour

// The index itself when it lies in [0, count), else 0.
constexpr int ChoiceIndex(int index, int count) {
    return index >= 0 && index < count ? index : 0;
}

std::string AvatarSprite(int index);
// The small picture of a table background offered in the settings.
std::string BackgroundIconSprite(int index);
// The full-screen table background.
std::string TableBackgroundSprite(int index);
std::string CardBackSprite(int index);
// The smaller card back offered in the settings.
std::string CardBackThumbSprite(int index);
// The settings dialog's header slots: the chosen avatar and the chosen table.
std::string BoardAvatarSprite(int index);
std::string BoardBackgroundSprite(int index);
// The face style a stored choice shows: 0 classic and 2 four-colour as
// stored, anything else big, as every value but 0 read before the
// four-colour deck was added.
constexpr int ShownFaceStyle(int stored) {
    return stored == 0 || stored == 2 ? stored : 1;
}
// The picture offered for a card face style.
std::string CardFaceStyleSprite(int style);
// The face of card index 0 to 51 in a stored face style (ShownFaceStyle).
std::string CardFaceSprite(int style, int card);

}  // namespace NUX::TARVIO::ui
