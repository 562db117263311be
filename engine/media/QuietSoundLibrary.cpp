#include "engine/media/QuietSoundLibrary.h"

#include <dlfcn.h>

namespace engine {
namespace {

// ALSA's error handler type: file, line, function, error number, printf format.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietSoundLibrary() {
    // Kept loaded for good: SDL opens the same library, and the handler must
    // outlive every call into it.
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) {
        return;
    }
    if (auto set =
            reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(&SayNothing);
    }
}

}  // namespace engine
