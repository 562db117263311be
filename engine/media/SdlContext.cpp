#include "engine/media/SdlContext.h"

#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine {

namespace {
// SDL_image has no use count of its own; all contexts live on the main thread.
int imageUsers = 0;
}  // namespace

SdlContext::SdlContext(std::uint32_t sdlFlags) : flags_(sdlFlags) {
    if (SDL_InitSubSystem(flags_) != 0) {
        throw std::runtime_error(std::string("SDL initialisation failed: ") + SDL_GetError());
    }
    if (TTF_Init() != 0) {
        const std::string message = std::string("font library failed: ") + TTF_GetError();
        SDL_QuitSubSystem(flags_);
        throw std::runtime_error(message);
    }
    if (imageUsers++ == 0) {
        // PNG support is built in; a failure here surfaces later as textures of id 0.
        IMG_Init(IMG_INIT_PNG);
    }
}

SdlContext::~SdlContext() {
    if (--imageUsers == 0) {
        IMG_Quit();
    }
    TTF_Quit();
    SDL_QuitSubSystem(flags_);
}

}  // namespace engine
