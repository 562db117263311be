#include "engine/services/Quit.h"

#include <atomic>

namespace engine {
namespace {

// Atomic so that a signal handler or another thread may ask too.
std::atomic<bool> quitRequested{false};

}  // namespace

void RequestQuit() {
    quitRequested = true;
}

bool IsQuitRequested() {
    return quitRequested;
}

void ClearQuitRequest() {
    quitRequested = false;
}

}  // namespace engine
