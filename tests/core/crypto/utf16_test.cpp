/*
 * Checks the decoding of UTF-8 into UTF-16 and the hex form of a single unit. Malformed input does
 * not fail: U+FFFD takes its place and decoding goes on.
 */
#include "core/crypto/Utf16.h"

#include <gtest/gtest.h>

namespace NUX::UTILS {
namespace {

struct Utf16Case {
    const char* utf8;
    std::u16string expected;
};

TEST(ToUtf16, DecodesValidAndReplacesMalformedInput) {
    const Utf16Case cases[] = {
        {"", u""},
        {"KEY", u"KEY"},
        {"\xC3\xA9", u"\u00E9"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9F\x82\xA1", u"\U0001F0A1"},  // surrogate pair
        {"\xFF"
         "A",
         u"\uFFFDA"},         // stray byte
        {"\xC3", u"\uFFFD"},  // truncated at the end
        {"\xE2\x82"
         "A",
         u"\uFFFD\uFFFDA"},                       // truncated in the middle
        {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong form
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
    };
    for (const auto& c : cases) {
        // Each byte that cannot be decoded gives its own U+FFFD: E2 82 followed by "A" becomes two
        // of them, and the "A" is kept.
        EXPECT_EQ(ToUtf16(c.utf8), c.expected) << c.utf8;
    }
}

TEST(HexCode, AtLeastTwoLowerCaseDigits) {
    EXPECT_EQ(HexCode(0), "00");
    EXPECT_EQ(HexCode(0x0A), "0a");
    EXPECT_EQ(HexCode(0xFF), "ff");
    // Padding stops at two digits, so a larger value may have an odd number: 0x1F4 gives three.
    EXPECT_EQ(HexCode(0x1F4), "1f4");
    EXPECT_EQ(HexCode(0xFFFF), "ffff");
}

}  // namespace
}  // namespace NUX::UTILS
