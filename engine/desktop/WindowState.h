#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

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

    friend bool operator==(const WindowState&, const WindowState&) = default;
};

// Largest window file read: the game writes some 50 bytes.
inline constexpr std::size_t kMaxWindowStateBytes = 4096;

// The state a window file's text holds. Anything but a JSON object within
// the stored files' limits (depth 8, kMaxWindowStateBytes) gives the
// defaults; a missing or mistyped value keeps its default, and sizes outside
// 320x180 .. 16384x16384 are put back to the default size.
WindowState DecodeWindowState(std::string_view text);
// The text SaveWindowState writes.
std::string EncodeWindowState(const WindowState& state);

// The state stored in `file`; the defaults when it is missing, unreadable,
// larger than kMaxWindowStateBytes or not a window file (DecodeWindowState).
WindowState LoadWindowState(const std::filesystem::path& file);

// Replaces `file` atomically; false (and error) when that failed.
bool SaveWindowState(const std::filesystem::path& file, const WindowState& state,
                     std::string* error);

}  // namespace engine
