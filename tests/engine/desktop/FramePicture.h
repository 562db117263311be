#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/media/SdlHandles.h"

namespace engine {

// One pixel of a saved frame, without its alpha.
struct Rgb {
    int r = 0, g = 0, b = 0;
    friend std::ostream& operator<<(std::ostream& os, const Rgb& p) {
        return os << "(" << p.r << "," << p.g << "," << p.b << ")";
    }
};

// Each channel within `tol` of the wanted one.
inline bool Near(Rgb p, Rgb want, int tol = 4) {
    return std::abs(p.r - want.r) <= tol && std::abs(p.g - want.g) <= tol &&
           std::abs(p.b - want.b) <= tol;
}

// A saved frame read back from its PNG file.
class Picture {
  public:
    explicit Picture(const std::string& path) {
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

}  // namespace engine
