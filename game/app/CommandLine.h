#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/services/Result.h"

namespace NUX::TARVIO {

// The options of the tarvio program.
struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<bool> fullscreen;  // --fullscreen / --windowed; none: as last time
    std::filesystem::path dataDir;   // --data-dir; empty: the default data folder
    std::optional<std::uint64_t> seed;
    std::filesystem::path script;  // --script; empty: play in a window
};

// Parses the arguments after the program name. Options may be written
// "--data-dir DIR" or "--data-dir=DIR"; of --fullscreen and --windowed the
// last one counts. The first unknown option, missing or bad value gives a
// one-line error naming it.
engine::Result<CommandLine> ParseCommandLine(std::span<const std::string_view> args);

// "Usage: tarvio [OPTION]..." with the options, on one line.
std::string UsageLine();
// What --help prints: the options, the script language, the data folder,
// the exit statuses.
std::string HelpText();
// What --version prints: the name and the version.
std::string VersionText();

}  // namespace NUX::TARVIO
