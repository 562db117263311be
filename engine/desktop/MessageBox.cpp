#include "engine/desktop/MessageBox.h"

#include <SDL.h>

#include "engine/desktop/DisplayCheck.h"

namespace engine {

bool ShowMessageBox(const char* title, const char* message) {
    // Only the display servers the environment names are tried, quietly.
    ChooseVideoDrivers();
    const bool shown =
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, message, nullptr) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return shown;
}

}  // namespace engine
