#pragma once

#include <filesystem>
#include <string>

namespace NUX::TARVIO {

// Why the game could not start: one of its bundles is missing, cannot be
// read, or does not unscramble into a bundle (wrong pass phrase, a cut-off
// or damaged file). Nothing of the player's is written once this happened.
struct StartupFailure {
    enum class Kind {
        Missing,     // no file at the path
        Unreadable,  // there, but not a readable file
        Corrupt,     // read, but not a bundle after unscrambling
        NotCopied,   // a phone could not copy it out of its package
    };
    Kind kind = Kind::Missing;
    std::string bundle;          // "mainmenu"
    std::filesystem::path path;  // where it was looked for
    std::string detail;          // the underlying error

    // What is wrong, e.g. `the game file "mainmenu" is missing`.
    std::string Problem() const;
    // What the player can do about it.
    static std::string Advice();
    // The whole message on one line, for standard error.
    std::string Message() const;
};

}  // namespace NUX::TARVIO
