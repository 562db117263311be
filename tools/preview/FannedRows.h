#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Backend.h"
#include "engine/base/DrawList.h"

// The fanned-row preview: the real card pictures laid out the way the table
// lays them (tools/forge/TableLayout.h), drawn by the engine's own renderer,
// so what it shows is what a player sees at 1280 x 720. It makes
// docs/fanned-rows.png and backs the test that every covered card still shows
// its rank and suit.
namespace preview {

// The frame: 800 x 675 pixels at the table's 72 px per world unit, a band
// of 225 px (3.125 units) for each face style.
inline constexpr int kFrameWidth = 800;
inline constexpr int kFrameHeight = 675;
inline constexpr float kCameraSize = 4.6875f;
inline constexpr float kStyleBandHeight = 3.125f;

// PNG bytes of a forged picture by asset name ("classic_07"); empty when missing.
using PictureSource = std::function<std::vector<std::uint8_t>(const std::string& name)>;

enum class FaceStyle { Classic, Big, FourColour };

// One card of the frame, in world units, and how much of it stays in view.
struct PlacedCard {
    int index = 0;  // card index, rank * 4 + suit
    FaceStyle style = FaceStyle::Classic;
    engine::Vec2 center;
    engine::Vec2 size;
    float visibleWidth = 0;   // from its left edge; the whole width when nothing covers it
    float visibleHeight = 0;  // from its top edge
};

struct FannedRowsFrame {
    engine::DrawList list;
    std::vector<PlacedCard> cards;
    std::vector<std::string> missing;  // pictures the source could not give
};

// Lays out, for each face style, a table seat (three rows fanned, overlapping
// as closely as the layout allows), the same rows at history size and a row
// at the smallest size any card is shown. Textures are made with `renderer`.
FannedRowsFrame BuildFannedRows(engine::Renderer& renderer, const PictureSource& source);

// Reads pictures from a forge output folder (FOLDER/sprites/NAME.png).
PictureSource FolderSource(const std::string& assetsFolder);

}  // namespace preview
