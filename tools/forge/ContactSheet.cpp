/*
 * Draws named pictures onto one labelled sheet, optionally followed by rows of pictures laid out
 * as in play. It works in two passes: the first measures and places the items, which gives the
 * sheet's height, and the second paints them at the stored positions. The position list runs
 * parallel to the items, so both passes must walk them in the same order.
 */
#include "tools/forge/ContactSheet.h"

#include <algorithm>

#include "tools/forge/Style.h"

namespace forge {

namespace {

constexpr int kGap = 16;
constexpr int kLabel = 22;

struct Placed {
    int x, y;
};

// Grey squares of 8 pixels make transparent parts of a picture visible. The clip trims the last
// squares: at width 20 the third one would reach 24.
void Checker(cairo_t* cr, int x, int y, int w, int h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * 8 < h; ++j) {
        for (int i = 0; i * 8 < w; ++i) {
            const double v = ((i + j) % 2) ? 0.62 : 0.52;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// Height the playing rows take under the items.
int PlayingHeight(const std::vector<PlayingRow>& rows) {
    // Leaves out the strip's top gap, which callers add: one row of height 100 gives 22 + 100 + 16
    // = 138, and the strip takes 154.
    int h = 0;
    for (const PlayingRow& row : rows) {
        h += kLabel + row.height + kGap;
    }
    return h;
}

// y is a running cursor whose steps must match PlayingHeight, or rows would leave the green strip.
void DrawPlayingRows(cairo_t* cr, const std::vector<PlayingRow>& rows, int y, int width) {
    cairo_rectangle(cr, 0, y, width, PlayingHeight(rows) + kGap);
    cairo_set_source_rgb(cr, 0.11, 0.4, 0.24);
    cairo_fill(cr);
    y += kGap;
    for (const PlayingRow& row : rows) {
        SetColor(cr, palette::kWhite);
        TextLeft(cr, row.label.c_str(), kGap, y + kLabel / 2.0, 14);
        y += kLabel;
        double x = kGap;
        for (cairo_surface_t* p : row.pictures) {
            // The cast prevents integer division. A 160 x 224 picture in a row of height 112 gets
            // k = 0.5 and width 80.
            const double k = static_cast<double>(row.height) / cairo_image_surface_get_height(p);
            const double w = cairo_image_surface_get_width(p) * k;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, k, k);
            cairo_set_source_surface(cr, p, 0, 0);
            // Shrunk the way a filtered screen shows it.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
            // Below 1, inView is the share left uncovered by the next picture: width 80 at 0.36
            // advances 28.8 pixels.
            x += row.inView >= 1 ? w + 4 : w * row.inView;
        }
        y += row.height + kGap;
    }
}

}  // namespace

Surface ContactSheet(const std::vector<SheetItem>& items, const std::vector<PlayingRow>& playing,
                     int width) {
    // Shelf packing: left to right, a new row when the next picture does not fit.
    std::vector<Placed> at;
    int x = kGap, y = kGap, rowHeight = 0;
    Surface scratch(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1));
    Context measure(cairo_create(scratch.get()));
    // Size 13 must match the size used to draw the names below, or the measured cells would not
    // fit them.
    UseFont(measure.get(), 13, Weight::Regular);
    for (const SheetItem& item : items) {
        const int w = cairo_image_surface_get_width(item.picture);
        const int h = cairo_image_surface_get_height(item.picture);
        // Wide enough for the name too, so names never run into each other.
        const int name = static_cast<int>(TextWidth(measure.get(), item.name.c_str())) + 4;
        const int cell = std::max(w, name);
        // The second test keeps an oversized picture at the start of a row from wrapping again and
        // leaving an empty row.
        if (x + cell + kGap > width && x > kGap) {
            x = kGap;
            y += rowHeight + kLabel + kGap;
            rowHeight = 0;
        }
        at.push_back({x, y});
        x += cell + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    // The last row is never closed inside the loop, so its height and label are added here.
    const int itemsHeight = y + rowHeight + kLabel + kGap;
    const int height = itemsHeight + (playing.empty() ? 0 : PlayingHeight(playing) + kGap);
    const int sheetWidth = std::max(width, x);

    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheetWidth, height));
    Context cr(cairo_create(sheet.get()));
    cairo_set_source_rgb(cr.get(), 0.2, 0.21, 0.24);
    cairo_paint(cr.get());
    for (size_t i = 0; i < items.size(); ++i) {
        const int w = cairo_image_surface_get_width(items[i].picture);
        const int h = cairo_image_surface_get_height(items[i].picture);
        Checker(cr.get(), at[i].x, at[i].y, w, h);
        cairo_set_source_surface(cr.get(), items[i].picture, at[i].x, at[i].y);
        cairo_paint(cr.get());
        SetColor(cr.get(), palette::kWhite);
        TextLeft(cr.get(), items[i].name.c_str(), at[i].x, at[i].y + h + kLabel / 2 + 2, 13);
    }
    if (!playing.empty()) {
        DrawPlayingRows(cr.get(), playing, itemsHeight, sheetWidth);
    }
    // Finishes pending drawing so the caller can read the pixels directly.
    cairo_surface_flush(sheet.get());
    return sheet;
}

}  // namespace forge
