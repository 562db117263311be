#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace NUX::TARVIO {

// The tarvio-sim program: parses the arguments after the program name, then
// plays the matches (or merges shards) and prints the summary on `out`.
// Errors go to `err` as one line; so does the progress bar, when
// `errIsTerminal` and the run takes more than a second. Returns the exit
// status: 0 done, 2 a bad option or value, or shards that do not make up one
// run.
int RunSim(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
           bool errIsTerminal);

}  // namespace NUX::TARVIO
