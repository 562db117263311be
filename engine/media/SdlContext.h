#pragma once

#include <cstdint>

namespace engine {

// Keeps SDL and its image and font libraries initialised for its lifetime.
// Contexts nest: SDL counts subsystem users, and the image and font
// libraries are shut down only when the last context goes. Construct one
// before any other media object and let it outlive them all.
class SdlContext {
  public:
    // SDL_INIT_* flags, e.g. SDL_INIT_VIDEO | SDL_INIT_EVENTS. Throws
    // std::runtime_error with SDL's message when initialisation fails.
    explicit SdlContext(std::uint32_t sdlFlags);
    ~SdlContext();

    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

  private:
    std::uint32_t flags_;
};

}  // namespace engine
