#pragma once

namespace engine {

// The application's request to end: set by the game (or the window closing),
// read by the frame loop, which stops after the current frame.
void RequestQuit();
bool IsQuitRequested();
// Forgets a request (tests, or a loop that starts again).
void ClearQuitRequest();

}  // namespace engine
