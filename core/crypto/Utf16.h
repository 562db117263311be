#pragma once

#include <string>
#include <string_view>

namespace NUX::UTILS {

// UTF-16 code units of a UTF-8 text. The scramblers work on 16-bit character
// codes; invalid UTF-8 bytes become U+FFFD so that no input can stop them.
std::u16string ToUtf16(std::string_view utf8);

// Lower-case hexadecimal of one 16-bit code, at least two digits ("0a", "7f", "1f4").
std::string HexCode(char16_t code);

}  // namespace NUX::UTILS
