/*
 * Turns the program's arguments into a CommandLine or a single error message, and supplies the
 * usage, version and help texts. ParseCommandLine splits each argument into a name and perhaps an
 * inline value, fetches the value where the option takes one, and stores the result; the first bad
 * argument ends the parse. Text typed by the user enters the messages through Shown or
 * engine::Quoted, so that odd characters in it can't garble the output.
 */
#include "game/app/CommandLine.h"

#include <algorithm>
#include <charconv>

#include "engine/desktop/Script.h"
#include "engine/log/Quoted.h"
#include "engine/services/DeviceInfo.h"
#include "game/app/OptionWords.h"

namespace NUX::TARVIO {
namespace {

using Parsed = engine::Result<CommandLine>;

// An option's name as an error shows it: as typed when it is plain, else
// quoted and escaped.
std::string Shown(std::string_view option) {
    const bool plain = option.size() <= engine::kMaxQuotedBytes &&
                       std::all_of(option.begin(), option.end(), [](char c) {
                           // Lets through printable ASCII except the space, the double quote and
                           // the backslash. The two bounds together shut out bytes above 0x7F
                           // whether char is signed or not.
                           return c > ' ' && c < 0x7F && c != '"' && c != '\\';
                       });
    return plain ? std::string(option) : engine::Quoted(option);
}

// Takes decimal digits only, the whole text: from_chars accepts no leading space or plus sign, and
// no minus for an unsigned type. "12x" stops at the x, so ptr != end and it fails, though `seed`
// already holds 12; a caller must ignore `seed` on false. 18446744073709551616 is one too many and
// fails through ec.
bool ParseSeed(std::string_view text, std::uint64_t& seed) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, seed);
    return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

Parsed ParseCommandLine(std::span<const std::string_view> args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const OptionWord word = SplitOption(args[i]);
        const std::string_view option = word.name;
        // An option that takes a value must be listed here as well as in the chain below;
        // otherwise its inline value is refused and `value` stays empty in its branch.
        const bool takesValue =
            option == "--data-dir" || option == "--seed" || option == "--script";
        // Comes before the names are checked, so an unknown option with an inline value gets this
        // message and not "unknown option".
        if (!takesValue && word.inlineValue) {
            return Parsed::Failure("option " + Shown(option) + " takes no value");
        }
        std::string_view value;
        if (takesValue) {
            const std::optional<std::string_view> given = OptionValue(args, i, word);
            // An empty value is refused like a missing one, so an empty path never reaches dataDir
            // or script.
            if (!given || given->empty()) {
                return Parsed::Failure("option " + Shown(option) + " needs a value");
            }
            value = *given;
        }

        // Help and version only set a flag and the loop goes on, so a bad argument after --help is
        // still an error. When an option is repeated, the last one wins, and the same holds
        // between --fullscreen and --windowed.
        if (option == "--help" || option == "-h") {
            line.help = true;
        } else if (option == "--version") {
            line.version = true;
        } else if (option == "--fullscreen") {
            line.fullscreen = true;
        } else if (option == "--windowed") {
            line.fullscreen = false;
        } else if (option == "--data-dir") {
            line.dataDir = std::filesystem::path(value);
        } else if (option == "--script") {
            line.script = std::filesystem::path(value);
        } else if (option == "--seed") {
            std::uint64_t seed = 0;
            // Parsed into a local first, so line.seed is set only by a complete number.
            if (!ParseSeed(value, seed)) {
                return Parsed::Failure("bad value for --seed: " + engine::Quoted(value) +
                                       " (a whole number from 0 to 18446744073709551615)");
            }
            line.seed = seed;
        } else if (option.starts_with("-")) {
            return Parsed::Failure("unknown option " + Shown(option));
        } else {
            // No argument stands on its own here: whatever lacks a leading dash, and isn't taken
            // as an option's value, ends the parse.
            return Parsed::Failure("unexpected argument " + engine::Quoted(option));
        }
    }
    return line;
}

// Also the first line of HelpText, so a new option needs its place both here and in the list
// there.
std::string UsageLine() {
    return "Usage: tarvio [--fullscreen | --windowed] [--data-dir DIR] [--seed N] "
           "[--script FILE] [--help] [--version]";
}

std::string VersionText() {
    return "tarvio " + std::string(engine::kAppVersion);
}

// The text is two raw strings with the wait limit between them, so the help follows
// engine::kScriptMaxWaitSeconds; the cast drops any fraction. The second string starts with the
// parenthesis that closes "(0 to N)", which makes its opening look like an empty literal. Inside
// either string, a closing parenthesis directly followed by a double quote would end it early.
std::string HelpText() {
    return UsageLine() + "\n" +
           R"(Tarvio: Chinese poker against three robots. Split thirteen cards into a back
row of five, a middle row of five and a front row of three.

Options:
  --fullscreen      start full screen (F11 switches while you play)
  --windowed        start in a window
                    (without either, the game opens the way you left it)
  --data-dir DIR    keep the game's data in DIR: preferences and chips, the
                    device id, reminders and the picture cache
                    (default: $XDG_DATA_HOME/tarvio, else ~/.local/share/tarvio)
  --seed N          fix the shuffles and every random draw to N, to report
                    a bug or replay a script
  --script FILE     play headless, following the script in FILE (below):
                    no window, no sound, a fixed clock of 60 frames a second
  --help            show this help and exit
  --version         show the name and version and exit

Script commands, one a line; '#' starts a comment:
  wait SECONDS      let SECONDS pass on the game's clock (0 to )" +
           std::to_string(static_cast<int>(engine::kScriptMaxWaitSeconds)) + R"()
  click NAME        click the live object named NAME, as the pointer would
  drag NAME NAME    press on the first object, move onto the second, release
  key NAME          press a key: back (Escape), tab, shift+tab, left, right,
                    up, down, enter, space, 1 to 6, s
  shot FILE.png     save the current frame (1280x720) as a PNG
  quit              stop here; the end of the script stops too
Names with spaces go in double quotes; a path A/B names B under A. The run
saves the game's data as a window would when it closes. A line that cannot be
carried out stops the run with the file, the line and the reason.

While playing: Escape is the back key, F11 switches full screen; the window
remembers its size and mode. Tab, Shift+Tab or the arrows move the focus
between buttons, Enter or Space presses. On the arrangement panel the arrows
move over the cards, Space picks a card and swaps it with the next one picked,
1 to 6 take a quick choice, S swaps the back and middle rows, Enter is done.

Exit status: 0 done; 1 the game cannot start (no display, a damaged
installation, a default data folder it cannot write to) or could not save
its data; 2 a bad option (a --data-dir folder it cannot write to among
them) or a script that could not be carried out; 130 / 143 ended by Ctrl-C
/ SIGTERM, the game's data saved first.
)";
}

}  // namespace NUX::TARVIO
