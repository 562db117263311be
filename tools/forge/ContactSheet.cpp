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

}  // namespace

Surface ContactSheet(const std::vector<SheetItem>& items, int width) {
    // Shelf packing: left to right, a new row when the next picture does not fit.
    std::vector<Placed> at;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const SheetItem& item : items) {
        const int w = cairo_image_surface_get_width(item.picture);
        const int h = cairo_image_surface_get_height(item.picture);
        const int cell = std::max(w, 120);
        if (x + cell + kGap > width && x > kGap) {
            x = kGap;
            y += rowHeight + kLabel + kGap;
            rowHeight = 0;
        }
        at.push_back({x, y});
        x += cell + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    const int height = y + rowHeight + kLabel + kGap;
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
    cairo_surface_flush(sheet.get());
    return sheet;
}

}  // namespace forge
