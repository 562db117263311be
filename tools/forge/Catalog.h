#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/forge/Canvas.h"
#include "tools/forge/Wav.h"

namespace forge {

enum class Kind { Sprite, Sound, Font, Text, Scene };

// The five bundles the game loads, plus Loose for files installed beside the
// game rather than packed (the start-up picture, the window icon), and
// Desktop for files only the desktop reads (the menu icons in each size).
enum class Bundle { CardPack01, CardPack02, MainMenu, GamePlay, Dupplicate, Loose, Desktop };

// One entry of the manifest: what the game looks up, what kind it is, which
// file holds it and which bundle it travels in.
struct Asset {
    std::string name;  // the name the game looks the asset up by
    Kind kind = Kind::Sprite;
    Bundle bundle = Bundle::Dupplicate;
    std::string file;              // path inside the output folder ("-" for a scene path)
    std::string slot;              // the scene list and index it fills, e.g. "listClassicCard[0]"
    Picture picture;               // Sprite
    std::function<Sound()> sound;  // Sound
    std::string source;            // Font: file to copy; Text: the text itself
};

const char* KindName(Kind kind);
const char* BundleName(Bundle bundle);

// Every asset of the game, in manifest order.
std::vector<Asset> Catalog();

// Folder the DejaVu fonts are read from.
inline constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";

}  // namespace forge
