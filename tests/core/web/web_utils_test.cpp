/*
 * Checks the MD5 helper against known digests and the hex writer against hand-picked bytes, both
 * in upper case.
 */
#include "core/web/WebUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace NUX::CORE {
namespace {

struct DigestCase {
    // A std::string carries its own length, so the three bytes of "a\0b" are not cut at the zero.
    std::string text;
    const char* expected;
};

TEST(WebUtils, MD5StringMatchesKnownDigests) {
    const DigestCase cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6"},
        {"Tarvio\xC3\xA9\xE2\x82\xAC", "5CC6795211DA9ECB6C113EADE1EB0062"},  // UTF-8 bytes as given
        {std::string(1000, 'a'), "CABE45DCC9AE5B66BA86600CCA6B8BA8"},
        {std::string("a\0b", 3), "70350F6027BCE3713F6B76473084309B"},  // embedded zero is hashed
    };
    for (const auto& c : cases) {
        // Clips the message to 20 characters, so a failure of the 1000-letter case stays readable.
        EXPECT_EQ(WebUtils::MD5String(c.text), c.expected) << c.text.substr(0, 20);
    }
}

TEST(WebUtils, ConvertByteToStringWritesTwoUpperCaseDigitsPerByte) {
    EXPECT_EQ(WebUtils::ConvertByteToString({}), "");
    EXPECT_EQ(WebUtils::ConvertByteToString({0x00, 0x0A, 0xAB, 0xFF}), "000AABFF");
}

}  // namespace
}  // namespace NUX::CORE
