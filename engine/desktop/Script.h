#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Keys.h"
#include "engine/services/Result.h"

namespace engine {

// One line of a script that drives a headless run of the game.
struct ScriptCommand {
    enum class Kind {
        Wait,     // wait SECONDS: let that much time of the game's clock pass
        Click,    // click NAME: press and release on the live object NAME
        Drag,     // drag NAME NAME: press on the first, move onto the second, release
        KeyBack,  // key back: the back key (Escape)
        Key,      // key NAME: any other key (kScriptKeyNames)
        Shot,     // shot FILE.png: the current frame as a PNG
        Quit,     // quit: stop here
    };
    Kind kind = Kind::Quit;
    int line = 0;        // 1-based line in the script file
    double seconds = 0;  // Wait
    std::string first;   // Click and Drag: the object; Shot: the file
    std::string second;  // Drag: the object to drop onto
    KeyPress key;        // Key
};

// A whole script: its commands in order, and the file name its messages use.
struct Script {
    std::string file;
    std::vector<ScriptCommand> commands;
};

// The names `key` takes besides "back", as the help lists them.
inline constexpr const char* kScriptKeyNames =
    "tab, shift+tab, left, right, up, down, enter, space, 1 to 6, s";

// The key a script names ("shift+tab", "enter", "3"), if it is one.
std::optional<KeyPress> KeyNamed(std::string_view name);
// The script's name of a key press; "" for one no script can name.
std::string_view KeyName(KeyPress press);

// The longest wait one line may ask for, in seconds.
inline constexpr double kScriptMaxWaitSeconds = 3600;
// The largest script file read: hours of play take a few MiB.
inline constexpr std::size_t kMaxScriptBytes = 64u << 20;

// Parses script text. One command a line; blank lines and everything from a
// '#' that starts a word are ignored; a name with spaces goes in double
// quotes. The first line that is not a command stops it with
// "FILE:LINE: reason", which quotes at most kMaxQuotedBytes of the line's
// words, control bytes escaped (engine/log/Quoted.h).
Result<Script> ParseScript(std::string_view text, std::string file);

// Reads and parses a script file; a file that cannot be read gives
// "FILE: reason" (missing, not a file, larger than kMaxScriptBytes, ...).
Result<Script> LoadScript(const std::filesystem::path& file);

// The text of commands, one a line, that ParseScript reads back as the
// same commands (for tools that write scripts).
std::string FormatScript(const std::vector<ScriptCommand>& commands);

}  // namespace engine
