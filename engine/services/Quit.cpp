/*
 * Holds the quit request and the first signal received as two process-wide atomics. The request
 * can come from RequestQuit or from OnQuitSignal, which QuitSignals installs while it lives, and
 * IsQuitRequested reads it either way. ClearQuitRequest leaves the received signal alone.
 */
#include "engine/services/Quit.h"

#include <signal.h>

#include <atomic>

namespace engine {
namespace {

// Atomic so that a signal handler or another thread may ask too.
std::atomic<bool> quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "set from a signal handler");
std::atomic<int> receivedSignal{0};

constexpr int kSignals[] = {SIGINT, SIGTERM};

// Only async-signal-safe calls: atomics, signal() and raise().
void OnQuitSignal(int number) {
    int none = 0;
    // Only the first signal finds 0 here. After SIGINT stores 2, a later SIGTERM fails the
    // exchange and takes the default action instead.
    if (!receivedSignal.compare_exchange_strong(none, number)) {
        ::signal(number, SIG_DFL);
        ::raise(number);
        return;
    }
    quitRequested = true;
}

struct sigaction replaced[2];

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

QuitSignals::QuitSignals() {
    // Cleared before the handlers go in; a number left by an earlier instance would make the first
    // new signal count as a second one.
    receivedSignal = 0;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i) {
        sigaction(kSignals[i], &action, &replaced[i]);
    }
}

QuitSignals::~QuitSignals() {
    for (int i = 0; i < 2; ++i) {
        sigaction(kSignals[i], &replaced[i], nullptr);
    }
}

int QuitSignals::Received() {
    return receivedSignal;
}

}  // namespace engine
