#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/media/SdlHandles.h"

namespace engine::testing {

// One pixel's colour, for comparisons in tests.
struct Rgb {
    int r = 0, g = 0, b = 0;
    friend std::ostream& operator<<(std::ostream& os, const Rgb& p) {
        return os << "(" << p.r << "," << p.g << "," << p.b << ")";
    }
};

// Each channel within tol of want.
inline bool Near(Rgb p, Rgb want, int tol = 4) {
    return std::abs(p.r - want.r) <= tol && std::abs(p.g - want.g) <= tol &&
           std::abs(p.b - want.b) <= tol;
}

// A PNG file read back into memory (SDL_image must be usable: an SdlContext
// lives, or IMG_Load initialises what it needs).
class PngPixels {
  public:
    explicit PngPixels(const std::string& path) {
        SurfacePtr loaded(IMG_Load(path.c_str()));
        if (loaded)
            surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgb At(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const std::uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2]};
    }

  private:
    SurfacePtr surface_;
};

}  // namespace engine::testing
