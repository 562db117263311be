#pragma once

#include <string>
#include <vector>

#include "tools/forge/Canvas.h"

namespace forge {

struct SheetItem {
    std::string name;
    cairo_surface_t* picture;  // not owned
};

// A row of pictures shrunk to a playing size and fanned as the table fans
// them: each picture lies over the one before, leaving `inView` of it showing
// (1 = side by side).
struct PlayingRow {
    std::string label;
    std::vector<cairo_surface_t*> pictures;  // not owned
    int height = 0;
    double inView = 1;
};

// One review picture: every item at its real size over a checkerboard (so
// transparency shows), its name underneath, packed in rows of a fixed width;
// then the playing rows, each under its label, on the table's felt green.
Surface ContactSheet(const std::vector<SheetItem>& items,
                     const std::vector<PlayingRow>& playing = {}, int width = 2640);

}  // namespace forge
