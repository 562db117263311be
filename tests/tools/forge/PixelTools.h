#pragma once

// Pixel reading for the forge's picture tests: colours of an ARGB32 surface,
// blobs of one colour, and the picture as the table shows it, shrunk.

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "tools/forge/Canvas.h"
#include "tools/forge/Style.h"

namespace forge::test {

// Unpremultiplied colour of one pixel of an ARGB32 surface.
struct Pixel {
    double r, g, b, a;
};

inline Pixel At(cairo_surface_t* s, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const std::uint32_t v = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
    const double a = ((v >> 24) & 0xFF) / 255.0;
    if (a == 0) {
        return {0, 0, 0, 0};
    }
    return {((v >> 16) & 0xFF) / 255.0 / a, ((v >> 8) & 0xFF) / 255.0 / a, (v & 0xFF) / 255.0 / a,
            a};
}

inline double Distance(Pixel p, Rgb c) {
    return std::sqrt((p.r - c.r) * (p.r - c.r) + (p.g - c.g) * (p.g - c.g) +
                     (p.b - c.b) * (p.b - c.b));
}

inline double Distance(Rgb a, Rgb b) {
    return Distance(Pixel{a.r, a.g, a.b, 1}, b);
}

inline double Distance(Pixel a, Pixel b) {
    return Distance(a, Rgb{b.r, b.g, b.b});
}

inline bool Near(Pixel p, Rgb c) {
    return p.a > 0.99 && std::abs(p.r - c.r) < 0.12 && std::abs(p.g - c.g) < 0.12 &&
           std::abs(p.b - c.b) < 0.12;
}

// Pixels of the given colour inside a box, grouped into 4-connected blobs.
inline int CountBlobs(cairo_surface_t* s, int x0, int y0, int x1, int y1, Rgb c) {
    const int w = x1 - x0, h = y1 - y0;
    std::vector<int> seen(static_cast<size_t>(w * h), 0);
    int blobs = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (seen[y * w + x] || !Near(At(s, x0 + x, y0 + y), c)) {
                continue;
            }
            ++blobs;
            std::vector<std::pair<int, int>> stack = {{x, y}};
            seen[y * w + x] = 1;
            while (!stack.empty()) {
                auto [px, py] = stack.back();
                stack.pop_back();
                const int nx[4] = {px + 1, px - 1, px, px};
                const int ny[4] = {py, py, py + 1, py - 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h ||
                        seen[ny[k] * w + nx[k]] || !Near(At(s, x0 + nx[k], y0 + ny[k]), c)) {
                        continue;
                    }
                    seen[ny[k] * w + nx[k]] = 1;
                    stack.push_back({nx[k], ny[k]});
                }
            }
        }
    }
    return blobs;
}

// The picture shrunk to `height` pixels tall by averaging the pixels each
// small pixel covers, the way a well-filtered screen shows it.
inline Surface Shrink(cairo_surface_t* big, int height) {
    const int bw = cairo_image_surface_get_width(big), bh = cairo_image_surface_get_height(big);
    const double k = static_cast<double>(height) / bh;
    Surface small(cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                             static_cast<int>(std::lround(bw * k)), height));
    Context cr(cairo_create(small.get()));
    cairo_scale(cr.get(), k, k);
    cairo_set_source_surface(cr.get(), big, 0, 0);
    // Cairo's GOOD filter averages a box of source pixels when shrinking.
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    cairo_paint(cr.get());
    cairo_surface_flush(small.get());
    return small;
}

// Runs of inked rows in the box x0..x1-1, y0..y1-1, from the top down: each
// run's height in pixels. inked(x, y) says whether one pixel carries ink.
template <typename Inked>
std::vector<int> InkRunsOf(int x0, int y0, int x1, int y1, Inked inked) {
    std::vector<int> runs;
    int run = 0;
    for (int y = y0; y < y1; ++y) {
        bool any = false;
        for (int x = x0; x < x1 && !any; ++x) {
            any = inked(x, y);
        }
        if (any) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    if (run > 0) {
        runs.push_back(run);
    }
    return runs;
}

// Runs of rows of a surface's box holding ink: pixels nearer `ink` than `paper`.
inline std::vector<int> InkRuns(cairo_surface_t* s, int x0, int y0, int x1, int y1, Rgb ink,
                                Rgb paper) {
    return InkRunsOf(x0, y0, x1, y1, [&](int x, int y) {
        const Pixel p = At(s, x, y);
        return p.a > 0.5 && Distance(p, ink) < Distance(p, paper);
    });
}

}  // namespace forge::test
