/*
 * Builds the valid bundle that the bundle tests load, cut and damage. The order of the Add calls
 * matters, because tests patch the first entry record and expect six entries.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/BundleWriter.h"

namespace engine::testing {

inline std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A small bundle holding one asset of every kind and two scene paths.
inline std::vector<std::uint8_t> SampleBundle() {
    BundleWriter writer;
    writer.Add("card_back", AssetKind::Sprite, Bytes("\x89PNG\r\n\x1a\n-picture-"));
    writer.Add("deal", AssetKind::Sound, Bytes("RIFF----WAVEfmt "));
    // The length is given because the literal contains zero bytes, at which a plain conversion to
    // string would stop.
    writer.Add("sans", AssetKind::Font, Bytes(std::string("\0\1\0\0font", 8)));
    writer.AddText("help", "How to play\n");
    writer.Add("blob", AssetKind::Binary, Bytes(std::string("\0\xFF\0", 3)));
    writer.Add("empty", AssetKind::Binary, {});
    writer.AddScenePath("Assets/Scenes/GamePlay.scene");
    writer.AddScenePath("Assets/Scenes/Other.scene");
    return writer.ToBytes();
}

}  // namespace engine::testing
