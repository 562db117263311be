/*
 * Checks the conversion between 64-bit integers and their stored decimal text. Parsing does not
 * report errors: unreadable text counts as 0 and numbers out of range stop at the nearest limit.
 */
#include "core/io/StoredNumber.h"

#include <gtest/gtest.h>

#include <limits>

namespace NUX::CORE {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

struct ParseCase {
    const char* text;
    std::int64_t expected;
};

// The whole text has to be one number, with an optional sign and white space around it. "12abc"
// therefore gives 0, not the 12 it starts with.
TEST(ParseStoredInt64, ReadsDecimalTextAndDamageAsZero) {
    const ParseCase cases[] = {
        {"0", 0},
        {"1000", 1000},
        {"-250", -250},
        {"+7", 7},
        {" 42\n", 42},
        {"9223372036854775807", kMax},
        {"-9223372036854775808", kMin},
        {"9223372036854775808", kMax},  // beyond the range: nearest limit
        {"-9223372036854775809", kMin},
        {"123456789012345678901234", kMax},
        {"", 0},  // never written
        {"-", 0},
        {"abc", 0},
        {"12abc", 0},
        {"1 2", 0},
        {"1.5", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseStoredInt64(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(FormatStoredInt64, RoundTripsTheLimits) {
    // The lowest value is included because its magnitude does not fit in a positive int64.
    for (std::int64_t value : {kMin, std::int64_t{-1}, std::int64_t{0}, std::int64_t{1000}, kMax}) {
        EXPECT_EQ(ParseStoredInt64(FormatStoredInt64(value)), value);
    }
    EXPECT_EQ(FormatStoredInt64(-1000), "-1000");
}

}  // namespace
}  // namespace NUX::CORE
