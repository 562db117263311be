#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace NUX::TARVIO {

// One word of a command line as an option: "--name=value" splits at its first
// '='; any other word is a name alone.
struct OptionWord {
    std::string_view name;
    std::optional<std::string_view> inlineValue;
};

inline OptionWord SplitOption(std::string_view word) {
    if (word.starts_with("--")) {
        if (const auto equals = word.find('='); equals != std::string_view::npos) {
            return {word.substr(0, equals), word.substr(equals + 1)};
        }
    }
    return {word, std::nullopt};
}

// The value of an option that takes one: its inline value, else the next
// word (and `i` moves past it); none when the line ends first.
inline std::optional<std::string_view> OptionValue(std::span<const std::string_view> args,
                                                   std::size_t& i, const OptionWord& word) {
    if (word.inlineValue) {
        return word.inlineValue;
    }
    if (i + 1 < args.size()) {
        return args[++i];
    }
    return std::nullopt;
}

}  // namespace NUX::TARVIO
