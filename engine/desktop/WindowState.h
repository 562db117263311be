#pragma once

#include <filesystem>
#include <string>

namespace engine {

// How the player left the window: its size in points while it was a window,
// and whether it was full screen. Kept in a small file of the data folder,
// apart from the game's stored keys.
struct WindowState {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;

    // "window.json" in the persistent data folder.
    static std::filesystem::path DefaultFile();
};

// The state stored in `file`; the defaults when it is missing or unreadable,
// and sizes outside 320x180 .. 16384x16384 are put back to the default size.
WindowState LoadWindowState(const std::filesystem::path& file);

// Replaces `file` atomically; false (and error) when that failed.
bool SaveWindowState(const std::filesystem::path& file, const WindowState& state,
                     std::string* error);

}  // namespace engine
