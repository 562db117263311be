/*
 * Renders outside text as a quoted, escaped string of bounded length. The main loop takes one
 * character at a time: plain ASCII directly, higher bytes through a UTF-8 check whose 0 result
 * sends the byte to the hex escape.
 */
#include "engine/log/Quoted.h"

namespace engine {
namespace {

// Length of the well-formed UTF-8 character at the start of text that is
// fit to print (no C1 control), or 0.
std::size_t PrintableCharacter(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads the first byte unchecked, so text must not be empty.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t code = 0;
    // C0 and C1 could only start overlong forms, and F5 and above would pass 0x10FFFF, so neither
    // is accepted as a lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Two-byte forms need no overlong test, since the lowest lead, C2, already gives 0x80.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    const bool c1 = code >= 0x80 && code <= 0x9F;
    return overlong || surrogate || c1 || code > 0x10FFFF ? 0 : length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (byte) {
        case '\n':
            out += "\\n";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\r':
            out += "\\r";
            return;
        default:
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
    }
}

}  // namespace

std::string Quoted(std::string_view text, std::size_t maxBytes) {
    std::string out = "\"";
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (byte >= 0x80) {
            length = PrintableCharacter(text.substr(i));
        }
        // Tested before appending, so a character goes in whole or not at all. The limit counts
        // input bytes, not the longer escapes: with maxBytes 4, two letters and a three-byte
        // character stop after the letters, as 2 + 3 exceeds 4.
        if (i + (length == 0 ? 1 : length) > maxBytes) {
            break;
        }
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte < 0x20 || byte == 0x7F || length == 0) {
            AppendEscaped(out, byte);
            // Advances past the bad byte alone, so valid text right after it is still shown.
            length = 1;
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    out += '"';
    if (i < text.size()) {
        out += "... (" + std::to_string(text.size()) + " bytes in all)";
    }
    return out;
}

}  // namespace engine
