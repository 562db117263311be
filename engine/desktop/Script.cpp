#include "engine/desktop/Script.h"

#include <charconv>
#include <cmath>
#include <system_error>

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
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                return false;
            }
            word = std::string(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return true;
}

bool ParseSeconds(const std::string& text, double& seconds) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, seconds);
    return ec == std::errc() && ptr == end && std::isfinite(seconds) && seconds >= 0 &&
           seconds <= kScriptMaxWaitSeconds;
}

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
    const std::string& verb = words[0];
    const std::size_t arguments = words.size() - 1;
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
            return fail("bad number \"" + words[1] + "\": wait takes seconds from 0 to " +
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
        if (words[1] == "back") {
            command.kind = Kind::KeyBack;
        } else if (const std::optional<KeyPress> key = KeyNamed(words[1])) {
            command.kind = Kind::Key;
            command.key = *key;
        } else {
            return fail("unknown key \"" + words[1] + "\" (keys: back, " +
                        std::string(kScriptKeyNames) + ")");
        }
    } else if (verb == "shot") {
        if (auto wrong = expect(1, "shot FILE.png"); !wrong.empty()) {
            return fail(wrong);
        }
        if (!EndsWithPng(words[1])) {
            return fail("shot writes PNG files: \"" + words[1] + "\" does not end in .png");
        }
        command.kind = Kind::Shot;
        command.first = words[1];
    } else if (verb == "quit") {
        if (auto wrong = expect(0, "quit"); !wrong.empty()) {
            return fail(wrong);
        }
        command.kind = Kind::Quit;
    } else {
        return fail("unknown command \"" + verb +
                    "\" (commands: wait, click, drag, key, shot, quit)");
    }
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i].empty()) {
            return fail("an empty name \"\" names nothing");
        }
    }
    return command;
}

}  // namespace

std::optional<KeyPress> KeyNamed(std::string_view name) {
    static constexpr struct {
        const char* name;
        KeyPress key;
    } kKeys[] = {
        {"tab", {Key::Tab, false}},     {"shift+tab", {Key::Tab, true}},
        {"left", {Key::Left, false}},   {"right", {Key::Right, false}},
        {"up", {Key::Up, false}},       {"down", {Key::Down, false}},
        {"enter", {Key::Enter, false}}, {"space", {Key::Space, false}},
        {"1", {Key::Digit1, false}},    {"2", {Key::Digit2, false}},
        {"3", {Key::Digit3, false}},    {"4", {Key::Digit4, false}},
        {"5", {Key::Digit5, false}},    {"6", {Key::Digit6, false}},
        {"s", {Key::S, false}},
    };
    for (const auto& k : kKeys) {
        if (name == k.name) {
            return k.key;
        }
    }
    return std::nullopt;
}

Result<Script> ParseScript(std::string_view text, std::string file) {
    Script script;
    script.file = std::move(file);
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);  // a byte-order mark left by some editors
    }
    int lineNumber = 0;
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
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
            continue;
        }
        Result<ScriptCommand> command = ParseCommand(words);
        if (!command) {
            return failAt(command.error());
        }
        command->line = lineNumber;
        script.commands.push_back(std::move(command.value()));
    }
    return script;
}

Result<Script> LoadScript(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        const bool exists = std::filesystem::exists(file, ec);
        return Result<Script>::Failure(file.string() +
                                       (exists ? ": not a file" : ": no such file"));
    }
    std::string text;
    if (!ReadWholeFile(file, &text)) {
        return Result<Script>::Failure(file.string() + ": cannot be read");
    }
    return ParseScript(text, file.string());
}

}  // namespace engine
