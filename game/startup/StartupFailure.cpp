/*
 * Turns a start-up failure into text, with Message joining Problem, the path and Advice into a
 * single line.
 */
#include "game/startup/StartupFailure.h"

namespace NUX::TARVIO {

std::string StartupFailure::Problem() const {
    const std::string file = "the game file \"" + bundle + "\"";
    switch (kind) {
        case Kind::Missing:
            return file + " is missing";
        case Kind::Unreadable:
            return file + " cannot be read (" + detail + ")";
        case Kind::Corrupt:
            return file + " is damaged (" + detail + ")";
        case Kind::NotCopied:
            return file + " could not be prepared (" + detail + ")";
    }
    // Reached only if kind holds a value outside the enumerators, since each case above returns.
    return file + " cannot be used";
}

std::string StartupFailure::Advice() {
    return "Reinstall the game, or rebuild its assets (cmake --build on the build folder).";
}

std::string StartupFailure::Message() const {
    return "tarvio: cannot start: " + Problem() + ": " + path.string() + ". " + Advice();
}

}  // namespace NUX::TARVIO
