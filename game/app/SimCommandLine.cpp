/*
 * Turns the arguments of tarvio-sim into SimOptions or a one-line error, and holds its usage, help
 * and version texts. ParseSimCommandLine walks the words once from left to right: it splits each
 * into name and inline value, fetches a value for the options that take one, and ends at the first
 * bad word. When an option is repeated, the later value replaces the earlier. A caller must look
 * at the error first, since options read before a failure stay filled in.
 */
#include "game/app/SimCommandLine.h"

#include <charconv>
#include <limits>
#include <optional>

#include "game/app/OptionWords.h"

namespace NUX::TARVIO {
namespace {

// from_chars skips no spaces, takes no leading plus sign and reports overflow through ec. It stops
// at the first character that does not fit, so the test of ptr against end is what refuses "12x".
// Both bounds are included: 1 and 1024 are valid for --threads.
template <class Number>
std::optional<Number> WholeNumber(std::string_view text, Number lo, Number hi) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < lo || value > hi) {
        return std::nullopt;
    }
    return value;
}

std::string Bad(std::string_view option, std::string_view value, std::string_view want) {
    return "bad value for " + std::string(option) + ": \"" + std::string(value) + "\" (" +
           std::string(want) + ")";
}

}  // namespace

ParsedSimOptions ParseSimCommandLine(std::span<const std::string_view> args) {
    ParsedSimOptions parsed;
    SimOptions& o = parsed.options;
    auto fail = [&](std::string reason) {
        parsed.error = std::move(reason);
        return parsed;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const OptionWord word = SplitOption(args[i]);
        const std::string_view option = word.name;
        // Takes the inline value first and then each remaining word, even one that looks like an
        // option. That is why --json has to come before --merge: after it, "--json" would be read
        // as a file name.
        if (option == "--merge") {
            if (word.inlineValue) {
                o.merge.emplace_back(*word.inlineValue);
            }
            for (++i; i < args.size(); ++i) {
                o.merge.emplace_back(args[i]);
            }
            if (o.merge.empty()) {
                return fail("option --merge needs at least one file");
            }
            break;
        }
        // A new option with a value has to be listed here too; otherwise its inline value is
        // refused and value stays empty.
        const bool takesValue = option == "--matches" || option == "--threads" ||
                                option == "--seed" || option == "--player" ||
                                option == "--robots" || option == "--shard";
        if (!takesValue && word.inlineValue) {
            return fail("option " + std::string(option) + " takes no value");
        }
        std::string_view value;
        if (takesValue) {
            // May move i on to the next word, which is taken whatever it looks like: in "--matches
            // --json" the value is "--json", which WholeNumber then refuses.
            const std::optional<std::string_view> given = OptionValue(args, i, word);
            if (!given) {
                return fail("option " + std::string(option) + " needs a value");
            }
            value = *given;
        }
        // Parsing goes on after --help and --version, so a bad option later in the line still
        // gives an error.
        if (option == "--help" || option == "-h") {
            o.help = true;
        } else if (option == "--version") {
            o.version = true;
        } else if (option == "--json") {
            o.json = true;
        } else if (option == "--matches") {
            const auto n = WholeNumber<std::int64_t>(value, 1, kMaxSimMatches);
            if (!n) {
                return fail(Bad(option, value,
                                "a whole number from 1 to " + std::to_string(kMaxSimMatches)));
            }
            o.matches = *n;
        } else if (option == "--threads") {
            const auto n = WholeNumber<int>(value, 1, 1024);
            if (!n) {
                return fail(Bad(option, value, "a whole number from 1 to 1024"));
            }
            o.threads = *n;
        } else if (option == "--seed") {
            const auto n =
                WholeNumber<std::uint64_t>(value, 0, std::numeric_limits<std::uint64_t>::max());
            if (!n) {
                return fail(Bad(option, value, "a whole number from 0 to 18446744073709551615"));
            }
            o.seed = *n;
        } else if (option == "--player" || option == "--robots") {
            // Only seat 0 may play first-choice, so --robots refuses it although PolicyOfName
            // knows it. The policy lands in a local first, which leaves the options untouched on a
            // bad name.
            Analysis::Policy policy{};
            const bool player = option == "--player";
            if (!Analysis::PolicyOfName(std::string(value), policy) ||
                (!player && policy == Analysis::Policy::FirstChoice)) {
                return fail(Bad(option, value,
                                player ? "robot, first-choice or strong" : "robot or strong"));
            }
            (player ? o.player : o.robots) = policy;
        } else if (option == "--shard") {
            // The count is read first because it is the upper limit for the index: "2/4" gives
            // count 4 and index 2, while "5/4" fails on the index. Without a slash there is no
            // count and so no index, which leaves one test for every bad form.
            const auto slash = value.find('/');
            const auto count = slash == std::string_view::npos
                                   ? std::nullopt
                                   : WholeNumber<int>(value.substr(slash + 1), 1, 1'000'000);
            const auto index =
                count ? WholeNumber<int>(value.substr(0, slash), 1, *count) : std::nullopt;
            if (!index) {
                return fail(Bad(option, value, "I/N with 1 <= I <= N, as in 2/4"));
            }
            o.shardIndex = *index;
            o.shardCount = *count;
        } else if (option.starts_with("-")) {
            return fail("unknown option " + std::string(option));
        } else {
            return fail("unexpected argument \"" + std::string(option) + "\"");
        }
    }
    // Tested after the loop, as --merge ends it and a --shard given earlier is already stored by
    // then.
    if (!o.merge.empty() && o.shardCount != 1) {
        return fail("--merge adds up shards; it takes no --shard");
    }
    return parsed;
}

std::string SimUsageLine() {
    return "Usage: tarvio-sim [--matches N] [--threads T] [--seed S] "
           "[--player robot|first-choice|strong] [--robots robot|strong] [--shard I/N] [--json] "
           "| --merge FILE... | --help | --version";
}

std::string SimVersionText() {
    return std::string("tarvio-sim ") + TARVIO_SIM_VERSION;
}

// The defaults and limits named in this text are written by hand and have to follow SimOptions and
// the parser.
std::string SimHelpText() {
    return SimUsageLine() + "\n" +
           R"(Plays Chinese poker matches with no table on screen: four seats, each arranging
its thirteen cards by a policy, settled exactly as the game settles them.
Prints each seat's mean points per match with a 95% interval, how often it
swept, was swept, mis-set and held a special hand, and the matches a second.

Options:
  --matches N       matches to play (default 1000)
  --threads T       worker threads (default: one per core); the figures do
                    not depend on it
  --seed S          the run's seed (default 1): the same seed plays the same
                    matches, whatever the threads
  --player P        seat 0's policy: robot (the game's robot, default),
                    first-choice (the panel's first quick choice) or strong
                    (the strong robot: the most expected points)
  --robots P        seats 1 to 3: robot (default) or strong
  --shard I/N       play only the I-th of N fixed slices of the matches
                    (I from 1 to N), for spreading one run over machines
  --json            print a machine-readable summary on stdout instead
  --merge FILE...   add up the --json outputs of the N shards of one run and
                    print the whole run's summary, as if played at once
  --help            show this help and exit
  --version         show the name and version and exit

A run spread over machines: give each the same options with --shard 1/N to
--shard N/N and --json, collect the outputs, then
  tarvio-sim --merge shard-*.json
(add --json before --merge for a machine-readable whole).

A progress bar goes to stderr when it is a terminal and the run takes more
than a second.

Exit status: 0 done; 2 a bad option or value, or shards that do not make up
one run.
)";
}

}  // namespace NUX::TARVIO
