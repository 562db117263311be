#pragma once

#include "engine/media/DrawList.h"

namespace engine {

// A busy table-like frame for eyeballing and timing renderers: `sprites`
// card-sized sprites fanned over the view (every other one textured when
// `texture` is not 0, some rotated, some translucent) and `texts` labels,
// suit symbols included. The same arguments always give the same list.
DrawList MakeDemoScene(int sprites, int texts, TextureId texture);

}  // namespace engine
