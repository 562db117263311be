#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// What an asset in a bundle holds; the values are stored in bundle files.
enum class AssetKind : std::uint8_t {
    Sprite = 1,  // PNG picture
    Sound = 2,   // WAV clip
    Font = 3,    // TrueType font
    Text = 4,    // UTF-8 text
    Binary = 5,  // anything else
};

// True for the values above.
constexpr bool IsKnownAssetKind(std::uint8_t value) {
    return value >= 1 && value <= 5;
}

// "sprite", "sound", ... for messages and tools.
constexpr std::string_view AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Sprite:
            return "sprite";
        case AssetKind::Sound:
            return "sound";
        case AssetKind::Font:
            return "font";
        case AssetKind::Text:
            return "text";
        case AssetKind::Binary:
            return "binary";
    }
    return "unknown";
}

}  // namespace engine
