// The command line, its arguments split at NUL bytes: an error is one short
// printable line; what parses, given again in the "--name=value" form,
// parses to the same options.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/CommandLine.h"
#include "tests/fuzz/FuzzChecks.h"

namespace {

using NUX::TARVIO::CommandLine;

// Turns parsed options back into arguments, leaving out those that are unset, so that parsing the
// result must give an equal CommandLine.
std::vector<std::string> Arguments(const CommandLine& line) {
    std::vector<std::string> args;
    if (line.help) {
        args.push_back("--help");
    }
    if (line.version) {
        args.push_back("--version");
    }
    if (line.fullscreen) {
        // Three states: no value gives no argument, true and false each give their own, so an
        // explicit windowed choice survives the round trip.
        args.push_back(*line.fullscreen ? "--fullscreen" : "--windowed");
    }
    if (!line.dataDir.empty()) {
        args.push_back("--data-dir=" + line.dataDir.string());
    }
    if (line.seed) {
        args.push_back("--seed=" + std::to_string(*line.seed));
    }
    if (!line.script.empty()) {
        args.push_back("--script=" + line.script.string());
    }
    return args;
}

bool Same(const CommandLine& a, const CommandLine& b) {
    return a.help == b.help && a.version == b.version && a.fullscreen == b.fullscreen &&
           a.dataDir == b.dataDir && a.seed == b.seed && a.script == b.script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string_view> args;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    // At most 64 arguments are taken; bytes after them are ignored.
    while (!rest.empty() && args.size() < 64) {
        const std::size_t end = rest.find('\0');
        args.push_back(rest.substr(0, end));
        // "a\0b" gives "a" and "b". Two NULs in a row give an empty argument between them, but a
        // NUL at the very end adds none, as the loop stops once the rest is empty.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    const auto line = NUX::TARVIO::ParseCommandLine(args);
    if (!line) {
        if (!OneShortPrintableLine(line.error())) {
            std::abort();
        }
        return 0;
    }
    const std::vector<std::string> again = Arguments(line.value());
    // The views point into the strings of again, which must stay alive and unchanged while they
    // are parsed.
    const std::vector<std::string_view> views(again.begin(), again.end());
    const auto reparsed = NUX::TARVIO::ParseCommandLine(views);
    if (!reparsed || !Same(line.value(), reparsed.value())) {
        std::abort();
    }
    return 0;
}
