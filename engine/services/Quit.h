#pragma once

namespace engine {

// The application's request to end: set by the game (or the window closing),
// read by the frame loop, which stops after the current frame.
void RequestQuit();
bool IsQuitRequested();
// Forgets a request (tests, or a loop that starts again).
void ClearQuitRequest();

// While one lives, SIGINT (Ctrl-C) and SIGTERM ask the game to end
// (RequestQuit) instead of ending the process on the spot, so that it ends
// in order: the frame loop or the script stops, the data is saved once,
// and the exit status says which signal it was (QuitStatusFor). A second
// of them, once the first has asked, ends the process as that signal does,
// for an end that hangs. The handlers it replaced come back when it goes;
// install it before SDL starts, which then leaves the two signals alone.
class QuitSignals {
  public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal that asked to quit while one lived; 0 when none did.
    static int Received();
};

// The exit status a shell expects of a program ended by `signal`: 128 + its
// number (130 for SIGINT, 143 for SIGTERM).
constexpr int QuitStatusFor(int signal) {
    return 128 + signal;
}

}  // namespace engine
