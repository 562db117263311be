#pragma once

#include <string>
#include <vector>

#include "tools/forge/Canvas.h"

namespace forge {

struct SheetItem {
    std::string name;
    cairo_surface_t* picture;  // not owned
};

// One review picture: every item at its real size over a checkerboard (so
// transparency shows), its name underneath, packed in rows of a fixed width.
Surface ContactSheet(const std::vector<SheetItem>& items, int width = 2640);

}  // namespace forge
