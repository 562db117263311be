// Scripts: an error is one short printable line; a script that parses is
// written back (FormatScript) as text that parses to the same commands.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/desktop/Script.h"
#include "tests/fuzz/FuzzChecks.h"

namespace {

// Seconds are compared exactly, with no tolerance, so a duration rounded on writing counts as a
// difference.
bool Same(const engine::ScriptCommand& a, const engine::ScriptCommand& b) {
    return a.kind == b.kind && a.seconds == b.seconds && a.first == b.first &&
           a.second == b.second && a.key.key == b.key.key && a.key.shift == b.key.shift;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto script = engine::ParseScript(text, "fuzz.script");
    if (!script) {
        // The error must begin with the name given to ParseScript, so a reader can tell which
        // script it is about.
        if (!script.error().starts_with("fuzz.script:") || !OneShortPrintableLine(script.error())) {
            std::abort();
        }
        return 0;
    }
    const std::string written = engine::FormatScript(script->commands);
    const auto again = engine::ParseScript(written, "written.script");
    // The counts must match before the loop below, which uses one index for both lists.
    if (!again || again->commands.size() != script->commands.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < script->commands.size(); ++i) {
        if (!Same(script->commands[i], again->commands[i])) {
            std::abort();
        }
    }
    // Formatting the reread commands must also give the same text, which catches a difference in
    // output that Same does not see.
    if (engine::FormatScript(again->commands) != written) {
        std::abort();
    }
    return 0;
}
