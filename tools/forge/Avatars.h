#pragma once

#include <string>

#include "tools/forge/Canvas.h"
#include "tools/forge/Style.h"

namespace forge {

// Portraits; the robots use the first ten, one per robot name (Marry, Jack,
// Kong, King, Love, Jessica, Ava, Sophia, Luke, Mia), the player may pick any.
inline constexpr int kAvatarCount = 12;
inline constexpr int kAvatarSize = 128;

Picture Avatar(int index);
Picture AvatarFrame();  // gold ring drawn over an avatar at the table

std::string AvatarName(int index);  // "avatar_00"

// Portrait `index` in a round window of radius r centred on (cx, cy), with
// a white ring: the avatar where a slot or a panel draws it in.
void RoundPortrait(cairo_t* cr, int index, double cx, double cy, double r);

// The portrait's backdrop colour, the accent of that robot's own pictures.
Rgb AvatarBackdrop(int index);

}  // namespace forge
