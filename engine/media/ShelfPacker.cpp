/*
 * Packs rectangles into shelves by advancing a cursor, keeping a gap from the page edges and
 * between neighbours.
 */
#include "engine/media/ShelfPacker.h"

#include <algorithm>

namespace engine {

std::optional<PageRect> ShelfPacker::Place(int w, int h) {
    if (w <= 0 || h <= 0 || w + 2 * gap_ > size_ || h + 2 * gap_ > size_) {
        return std::nullopt;
    }
    const int cellW = w + gap_;
    const int cellH = h + gap_;
    if (gap_ + cursorX_ + cellW > size_) {
        // Next shelf, under the tallest one on this shelf.
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
        cursorX_ = 0;
    }
    if (gap_ + shelfY_ + cellH > size_) {
        return std::nullopt;
    }
    // With a gap of 2, a first 30 x 10 rectangle lands at (2, 2) and the next starts at x = 34.
    const PageRect placed{gap_ + cursorX_, gap_ + shelfY_, w, h};
    cursorX_ += cellW;
    shelfHeight_ = std::max(shelfHeight_, cellH);
    return placed;
}

}  // namespace engine
