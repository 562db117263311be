#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/DrawList.h"

namespace engine {

// A busy table-like frame for eyeballing and timing renderers: `sprites`
// card-sized sprites fanned over the view (every other one textured when
// `texture` is not 0, some rotated, some translucent) and `texts` labels,
// suit symbols included. The same arguments always give the same list.
DrawList MakeDemoScene(int sprites, int texts, TextureId texture);

// A 100x140 card-like picture encoded as PNG (so users exercise the decoder);
// empty if encoding fails.
std::vector<std::uint8_t> MakeDemoCardPng();

}  // namespace engine
