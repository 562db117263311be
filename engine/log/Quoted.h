#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Most bytes of outside text a message quotes.
inline constexpr std::size_t kMaxQuotedBytes = 200;

// Outside text (a script's word, a command-line argument) as a message
// quotes it: in double quotes, at most maxBytes of it, cut at a whole
// character and followed by "... (N bytes in all)" when longer. Control
// bytes, C1 controls and bytes that are not UTF-8 are shown as \n, \t, \r
// or \xNN, and a backslash or quote inside as \\ and \", so nothing in it
// reaches a terminal as a command and the message stays one short line.
std::string Quoted(std::string_view text, std::size_t maxBytes = kMaxQuotedBytes);

}  // namespace engine
