/*
 * Turns script text into a list of commands and back. LoadScript checks and reads a file and hands
 * its text to ParseScript, which cuts it into lines; SplitWords breaks a line into words and
 * ParseCommand makes one command of them. The first bad line ends the parse with a "file:line:
 * reason" message, so a caller gets a whole script or none. FormatScript goes the other way, and
 * both directions take key names from kKeyNames.
 */
#include "engine/desktop/Script.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/log/Quoted.h"
#include "engine/services/AtomicFile.h"

namespace engine {
namespace {

using Words = std::vector<std::string>;

// Splits a line into words; double quotes keep spaces inside one word. A
// word starting with '#' ends the line. False for an unterminated quote.
bool SplitWords(std::string_view line, Words& words) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '#') {
            return true;
        }
        std::string word;
        if (line[i] == '"') {
            // Quotes have no escape, so the next one closes the word, even with no space after it:
            // "a"b gives the two words a and b.
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                return false;
            }
            word = std::string(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            // Inside a bare word a quote or # is an ordinary character, so a#b stays one word.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return true;
}

// The whole word must be a number: from_chars stops at the first character it cannot use, so "2s"
// leaves ptr short of end and is refused. It also reads "inf" and "nan", which isfinite turns
// away.
bool ParseSeconds(const std::string& text, double& seconds) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, seconds);
    return ec == std::errc() && ptr == end && std::isfinite(seconds) && seconds >= 0 &&
           seconds <= kScriptMaxWaitSeconds;
}

// The size test refuses a bare ".png", which has no name before the extension, and keeps the
// substr below in range. Folding ASCII capitals by hand lets "A.PNG" pass whatever the locale.
bool EndsWithPng(const std::string& file) {
    if (file.size() <= 4) {
        return false;
    }
    std::string tail = file.substr(file.size() - 4);
    for (char& c : tail) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return tail == ".png";
}

// The command of one line's words, or the reason it is none.
Result<ScriptCommand> ParseCommand(const Words& words) {
    using Kind = ScriptCommand::Kind;
    using Parsed = Result<ScriptCommand>;
    // Needs at least one word; ParseScript skips blank and comment lines before it calls.
    const std::string& verb = words[0];
    const std::size_t arguments = words.size() - 1;
    // Gives an empty string when the count fits, else the error text: click with two names yields
    // "click takes 1 argument (click NAME), not 2".
    auto expect = [&](std::size_t count, const char* usage) -> std::string {
        if (arguments == count) {
            return {};
        }
        return verb + " takes " + std::to_string(count) +
               (count == 1 ? " argument" : " arguments") + " (" + usage + "), not " +
               std::to_string(arguments);
    };
    auto fail = [](std::string reason) { return Parsed::Failure(std::move(reason)); };

    ScriptCommand command;
    if (verb == "wait") {
        if (auto wrong = expect(1, "wait SECONDS"); !wrong.empty()) {
            return fail(wrong);
        }
        if (!ParseSeconds(words[1], command.seconds)) {
            return fail("bad number " + Quoted(words[1]) + ": wait takes seconds from 0 to " +
                        std::to_string(static_cast<int>(kScriptMaxWaitSeconds)));
        }
        command.kind = Kind::Wait;
    } else if (verb == "click") {
        if (auto wrong = expect(1, "click NAME"); !wrong.empty()) {
            return fail(wrong);
        }
        command.kind = Kind::Click;
        command.first = words[1];
    } else if (verb == "drag") {
        if (auto wrong = expect(2, "drag NAME NAME"); !wrong.empty()) {
            return fail(wrong);
        }
        command.kind = Kind::Drag;
        command.first = words[1];
        command.second = words[2];
    } else if (verb == "key") {
        if (auto wrong = expect(1, "key NAME"); !wrong.empty()) {
            return fail(wrong);
        }
        // Back is a command kind of its own with no KeyPress, so it is matched here and not
        // through kKeyNames.
        if (words[1] == "back") {
            command.kind = Kind::KeyBack;
        } else if (const std::optional<KeyPress> key = KeyNamed(words[1])) {
            command.kind = Kind::Key;
            command.key = *key;
        } else {
            return fail("unknown key " + Quoted(words[1]) + " (keys: back, " +
                        std::string(kScriptKeyNames) + ")");
        }
    } else if (verb == "shot") {
        if (auto wrong = expect(1, "shot FILE.png"); !wrong.empty()) {
            return fail(wrong);
        }
        if (!EndsWithPng(words[1])) {
            return fail("shot writes PNG files: " + Quoted(words[1]) + " does not end in .png");
        }
        command.kind = Kind::Shot;
        command.first = words[1];
    } else if (verb == "quit") {
        if (auto wrong = expect(0, "quit"); !wrong.empty()) {
            return fail(wrong);
        }
        command.kind = Kind::Quit;
    } else {
        return fail("unknown command " + Quoted(verb) +
                    " (commands: wait, click, drag, key, shot, quit)");
    }
    // An empty pair of quotes is a word to SplitWords and passes the argument count. The checks
    // for wait, key and shot have refused it by now, so this catches it for click and drag.
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i].empty()) {
            return fail("an empty name \"\" names nothing");
        }
    }
    return command;
}

}  // namespace

namespace {

// The script's key names, each with the press it makes.
constexpr struct {
    const char* name;
    KeyPress key;
} kKeyNames[] = {
    {"tab", {Key::Tab, false}},     {"shift+tab", {Key::Tab, true}}, {"left", {Key::Left, false}},
    {"right", {Key::Right, false}}, {"up", {Key::Up, false}},        {"down", {Key::Down, false}},
    {"enter", {Key::Enter, false}}, {"space", {Key::Space, false}},  {"1", {Key::Digit1, false}},
    {"2", {Key::Digit2, false}},    {"3", {Key::Digit3, false}},     {"4", {Key::Digit4, false}},
    {"5", {Key::Digit5, false}},    {"6", {Key::Digit6, false}},     {"s", {Key::S, false}},
};

}  // namespace

std::optional<KeyPress> KeyNamed(std::string_view name) {
    for (const auto& k : kKeyNames) {
        if (name == k.name) {
            return k.key;
        }
    }
    return std::nullopt;
}

// Shift is part of the match: Tab with shift gives "shift+tab", while Left with shift is in no row
// and gives an empty name.
std::string_view KeyName(KeyPress press) {
    for (const auto& k : kKeyNames) {
        if (k.key.key == press.key && k.key.shift == press.shift) {
            return k.name;
        }
    }
    return {};
}

Result<Script> ParseScript(std::string_view text, std::string file) {
    Script script;
    script.file = std::move(file);
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);  // a byte-order mark left by some editors
    }
    int lineNumber = 0;
    // Runs once even for empty text, which counts as one blank line and gives a script with no
    // commands.
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A newline at the very end leaves nothing after it, so it adds no further line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        auto failAt = [&](const std::string& reason) {
            return Result<Script>::Failure(script.file + ":" + std::to_string(lineNumber) + ": " +
                                           reason);
        };
        Words words;
        if (!SplitWords(line, words)) {
            return failAt("a double quote is not closed");
        }
        if (words.empty()) {
            // The line has been counted already, so the numbers of later commands still match the
            // file.
            continue;
        }
        Result<ScriptCommand> command = ParseCommand(words);
        if (!command) {
            return failAt(command.error());
        }
        // ParseCommand sees only words, so the line number, counted from 1, is filled in here.
        command->line = lineNumber;
        script.commands.push_back(std::move(command.value()));
    }
    return script;
}

Result<Script> LoadScript(const std::filesystem::path& file) {
    using Loaded = Result<Script>;
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // Tested before ec, since status may set ec for a missing file too and the plainer message
    // would then be lost.
    if (status.type() == std::filesystem::file_type::not_found) {
        return Loaded::Failure(file.string() + ": no such file");
    }
    if (ec) {
        return Loaded::Failure(file.string() + ": " + ec.message());
    }
    // status follows links, so a link to a regular file is accepted, while a folder or a FIFO is
    // turned away before any read.
    if (!std::filesystem::is_regular_file(status)) {
        return Loaded::Failure(file.string() + ": not a file");
    }
    // Looks at the size first so that the message can name it. When the size cannot be had, the
    // read goes on, with the same limit passed to ReadWholeFile.
    if (const auto size = std::filesystem::file_size(file, ec); !ec && size > kMaxScriptBytes) {
        return Loaded::Failure(file.string() + ": " + std::to_string(size) +
                               " bytes, more than the " + std::to_string(kMaxScriptBytes >> 20) +
                               " MiB a script may hold");
    }
    std::string text;
    std::string error;
    if (!ReadWholeFile(file, &text, kMaxScriptBytes, &error)) {
        return Loaded::Failure(error);
    }
    return ParseScript(text, file.string());
}

namespace {

// A name as a line holds it: in double quotes when it has a space or a tab,
// or would start a quote or a comment. ParseScript never gives a name that
// needs quotes and holds a quote itself.
void AppendName(std::string& line, const std::string& name) {
    line += ' ';
    // A quote further inside needs no quoting: a"b is written bare and read back as one word.
    const bool bare = !name.empty() && name.find_first_of(" \t") == std::string::npos &&
                      name.front() != '"' && name.front() != '#';
    if (bare) {
        line += name;
    } else {
        line += '"';
        line += name;
        line += '"';
    }
}

}  // namespace

std::string FormatScript(const std::vector<ScriptCommand>& commands) {
    using Kind = ScriptCommand::Kind;
    std::string text;
    for (const ScriptCommand& command : commands) {
        std::string line;
        switch (command.kind) {
            case Kind::Wait: {
                // Without a precision, to_chars writes the shortest digits that read back as the
                // same double. That takes at most 24 characters, so the buffer suffices and the
                // error code is not looked at.
                char number[32];
                const auto written = std::to_chars(number, number + sizeof number, command.seconds);
                line = "wait " + std::string(number, written.ptr);
                break;
            }
            case Kind::Click:
                line = "click";
                AppendName(line, command.first);
                break;
            case Kind::Drag:
                line = "drag";
                AppendName(line, command.first);
                AppendName(line, command.second);
                break;
            case Kind::KeyBack:
                line = "key back";
                break;
            case Kind::Key:
                // The press has to be one listed in kKeyNames, since KeyName has no text for
                // others.
                line = "key " + std::string(KeyName(command.key));
                break;
            case Kind::Shot:
                line = "shot";
                AppendName(line, command.first);
                break;
            case Kind::Quit:
                line = "quit";
                break;
        }
        // A carriage return that ends a line is read as part of a CRLF.
        if (line.back() == '\r') {
            // The space keeps the carriage return off the line's end, where ParseScript would
            // strip it, and SplitWords skips the space itself. Each case above puts text in the
            // line, so back() has a character to read.
            line += ' ';
        }
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace engine
