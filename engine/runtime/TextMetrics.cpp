/*
 * Estimates text size without a font by adding up fixed character advances. Widths are summed in
 * line heights and multiplied by the line height only at the end, so wrapping first divides the
 * allowed width by it. Nothing is kept between calls.
 */
#include "engine/runtime/TextMetrics.h"

#include <algorithm>
#include <string_view>

#include "engine/base/Backend.h"

namespace engine {

namespace {

// Advance of one character in line heights.
float Advance(unsigned char c) {
    if (c >= 0x80)
        return 0.7f;  // a character outside ASCII (♠, ổ): counted once, at its lead byte
    switch (c) {
        case ' ':
        case '.':
        case ',':
        case ':':
        case ';':
        case '\'':
        case '!':
        case '|':
            return 0.32f;
        case 'i':
        case 'l':
        case 'j':
            return 0.28f;
        case '-':
            return 0.36f;
        case 'm':
        case 'w':
            return 0.95f;
        case 'M':
        case 'W':
            return 0.9f;
        default:
            break;
    }
    if (c >= '0' && c <= '9')
        return 0.64f;
    if (c >= 'A' && c <= 'Z')
        return 0.72f;
    return 0.61f;
}

// Width of a run in line heights; continuation bytes of UTF-8 add nothing.
float RunWidth(std::string_view run) {
    // "A♠" is 0.72 + 0.7 = 1.42, though the suit sign takes three bytes.
    float w = 0;
    for (unsigned char c : run)
        if ((c & 0xC0) != 0x80)
            w += Advance(c);
    return w;
}

}  // namespace

float FallbackTextWidth(std::string_view utf8, float lineHeight) {
    // Written this way round so that a NaN height also gives 0.
    if (!(lineHeight > 0))
        return 0;
    float widest = 0;
    for (std::size_t start = 0; start <= utf8.size();) {
        const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
        widest = std::max(widest, RunWidth(utf8.substr(start, end - start)));
        start = end + 1;
    }
    return widest * lineHeight;
}

Vec2 FallbackTextBlock(std::string_view utf8, float lineHeight, float maxWidth) {
    if (utf8.empty() || !(lineHeight > 0))
        return {0, 0};
    const float limit = maxWidth > 0 ? maxWidth / lineHeight : 0;  // in line heights
    const float space = Advance(' ');
    float widest = 0;
    int lines = 0;
    // Reaching start == size lets a trailing newline count as a line: "a\n" makes two.
    for (std::size_t start = 0; start <= utf8.size();) {
        const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
        const std::string_view line = utf8.substr(start, end - start);
        start = end + 1;
        ++lines;
        if (limit <= 0) {
            widest = std::max(widest, RunWidth(line));
            continue;
        }
        // Greedy word wrap: a word that does not fit starts the next line.
        float width = 0;
        for (std::size_t w = 0; w <= line.size();) {
            const std::size_t gap = std::min(line.find(' ', w), line.size());
            const float word = RunWidth(line.substr(w, gap - w));
            // The first word of a line is never moved, so one wider than the limit stays and
            // overhangs. With limit 3, "aa bb cc" grows to 1.22, then 2.76; cc would make 4.30, so
            // it opens line two.
            if (width > 0 && width + space + word > limit) {
                widest = std::max(widest, width);
                ++lines;
                width = word;
            } else {
                // Consecutive spaces give empty words that still add a space, except at the start
                // of a line, where they add nothing.
                width += (width > 0 ? space : 0) + word;
            }
            w = gap + 1;
        }
        widest = std::max(widest, width);
    }
    return {widest * lineHeight, static_cast<float>(lines) * lineHeight * Renderer::kLineBox};
}

}  // namespace engine
