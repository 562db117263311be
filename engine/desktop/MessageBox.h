#pragma once

namespace engine {

// A message in a small window of its own on the desktop, with an OK button;
// returns once it is closed. False when there is no desktop to show it on.
bool ShowMessageBox(const char* title, const char* message);

}  // namespace engine
