#pragma once

#include <optional>

namespace engine {

// A rectangle in pixels of an atlas page.
struct PageRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// Places rectangles left to right on shelves, top to bottom, in one square
// page. Pictures are added once and never moved, so the simplest packer that
// keeps a gap between neighbours is enough.
class ShelfPacker {
  public:
    ShelfPacker(int pageSize, int gap) : size_(pageSize), gap_(gap) {}

    // Where a w x h rectangle goes, or nothing when the page has no room left.
    std::optional<PageRect> Place(int w, int h);

  private:
    int size_;
    int gap_;
    int shelfY_ = 0;       // top of the current shelf
    int shelfHeight_ = 0;  // tallest rectangle on it so far
    int cursorX_ = 0;      // where the next rectangle on the shelf starts
};

}  // namespace engine
