/*
 * Runs one table through Quoted and compares whole strings: text comes back in double quotes, with
 * control bytes and malformed UTF-8 as escapes, and text over the byte cap is cut and followed by
 * its full length.
 */
#include "engine/log/Quoted.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct QuoteCase {
    const char* name;
    std::string text;
    std::size_t maxBytes;
    std::string quoted;
};

// The cut does not split a character: with a cap of 4, "ab" takes 2 bytes and the next character
// needs 3, so 2 of the 5 bytes are shown. The text with an embedded zero byte is given its length
// of 11, as a plain literal would end at the zero.
const QuoteCase kCases[] = {
    {"Plain", "PlayButton", 200, "\"PlayButton\""},
    {"Empty", "", 200, "\"\""},
    {"Utf8Kept", "Tr\xC3\xA8s \xE2\x99\xA0", 200, "\"Tr\xC3\xA8s \xE2\x99\xA0\""},
    {"QuoteAndBackslash", "a\"b\\c", 200, "\"a\\\"b\\\\c\""},
    {"Controls", std::string("\x1b[2J\a\0x\n\t\r\x7f", 11), 200,
     "\"\\x1b[2J\\x07\\x00x\\n\\t\\r\\x7f\""},
    {"C1ControlAsUtf8",
     "\xC2\x9B"
     "31m",
     200, "\"\\xc2\\x9b31m\""},
    {"NotUtf8", "\xFF\xC3(\xED\xA0\x80", 200, "\"\\xff\\xc3(\\xed\\xa0\\x80\""},
    {"CutAtTheCap", std::string(500, 'x'), 200,
     "\"" + std::string(200, 'x') + "\"... (500 bytes in all)"},
    {"CutBeforeAWholeCharacter", "ab\xE2\x99\xA0", 4, "\"ab\"... (5 bytes in all)"},
};

class QuotedTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedTest, ShowsAtMostTheCapWithControlsEscaped) {
    EXPECT_EQ(Quoted(GetParam().text, GetParam().maxBytes), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuotedTest, ::testing::ValuesIn(kCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace engine
