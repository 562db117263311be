#pragma once

#include <string>

#include "tools/forge/Canvas.h"

// The settings' choice lists (card backs, card-face styles, table
// backgrounds) and the settings dialog's header slots. Every list entry is a
// plain picture with no frame of its own; two overlays of the entry's exact
// size and outline say which one is chosen: a dimming cover on every other
// entry and a gold "selected" rim with a tick on the chosen one.
namespace forge {

// The shapes a choice list holds, one per list.
enum class ChoiceShape {
    CardBack,       // 160 x 224 card back (cardback_N)
    CardBackThumb,  // 96 x 134 card-back thumbnail (cardback_thumb_N)
    Background,     // 192 x 108 table thumbnail (background_icon_N)
    FaceStyle,      // 180 x 150 fan of three cards (face_style_*)
};

inline constexpr int kCardBackThumbWidth = 96;
inline constexpr int kCardBackThumbHeight = 134;

// The header slot of the settings dialog (_BoardIcon): 96 x 80.
inline constexpr int kBoardIconWidth = 96;
inline constexpr int kBoardIconHeight = 80;

// Dims an entry that is not chosen; follows the entry's outline.
Picture ChoiceCover(ChoiceShape shape);

// Marks the chosen entry: a gold rim along its outline and a green tick.
Picture ChoiceSelected(ChoiceShape shape);

// Asset-name part of a shape: "card", "card_thumb", "background", "face_style".
const char* ChoiceShapeName(ChoiceShape shape);

// The square 64 x 64 cover of the first asset set, kept for square entries.
Picture SquareChoiceCover();

// Card-face style choice: 0 classic faces, 1 big faces, 2 four-colour faces,
// as a small fan of cards.
Picture FaceStyleIcon(int style);

// A card back redrawn for the settings list: coarser pattern, same colours.
Picture CardBackThumb(int style);
std::string CardBackThumbName(int style);  // "cardback_thumb_0"

// Header slot pictures at the slot's own shape: the chosen avatar in a round
// window, the chosen table in a wide one, on the tab icons' blue.
Picture BoardAvatar(int index);
Picture BoardBackground(int style);
std::string BoardAvatarName(int index);      // "board_avatar_00"
std::string BoardBackgroundName(int style);  // "board_background_0"

}  // namespace forge
