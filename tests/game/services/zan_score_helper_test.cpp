/*
 * Checks the three money formatters of ZANScoreHelper against tables of amounts and expected
 * texts, chosen around the points where the form changes. MoneyFormat and FormatScore shorten with
 * K, M and B, while FormatMoneyMenu writes out every digit.
 */
#include "game/services/ZANScoreHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace NUX::TARVIO {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// Its magnitude is one more than kMax, so negating it as a 64-bit signed value would overflow; the
// signed formatters must still print it.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

struct FormatCase {
    std::int64_t money;
    const char* expected;
};

// Amounts below 1 give "0", and dots are used up to 99.999. From 1M and 1B a second unit follows
// until the leading part has three digits: 99999999 is "99M999K", 100000000 is "100M". The second
// part has no leading zeros, so 1020000 is "1M20K", and is left out when zero. From 10^12 the text
// is fixed.
TEST(MoneyFormat, EveryRangeAndItsBoundaries) {
    const FormatCase cases[] = {
        {kMin, "0"},
        {-1, "0"},
        {0, "0"},
        {1, "1"},
        {999, "999"},
        {1000, "1.000"},
        {1234, "1.234"},
        {9999, "9.999"},
        {10000, "10.000"},
        {12345, "12.345"},
        {99999, "99.999"},
        {100000, "100K"},
        {123456, "123K"},
        {999999, "999K"},
        {1000000, "1M"},
        {1000500, "1M"},  // dropped digits are not carried
        {1001000, "1M1K"},
        {1020000, "1M20K"},
        {1050000, "1M50K"},
        {1200000, "1M200K"},
        {1234567, "1M234K"},
        {1999999, "1M999K"},
        {9999999, "9M999K"},
        {10000000, "10M"},
        {10005000, "10M5K"},
        {12345678, "12M345K"},
        {99999999, "99M999K"},
        {100000000, "100M"},
        {123456789, "123M"},
        {999999999, "999M"},
        {1000000000, "1B"},
        {1234567890, "1B234M"},
        {1500000000, "1B500M"},
        {2000000000, "2B"},
        {9999999999, "9B999M"},
        {10000000000, "10B"},
        {12345678901, "12B345M"},
        {50000000000, "50B"},
        {99999999999, "99B999M"},
        {100000000000, "100B"},
        {123456789012, "123B"},
        {200000000000, "200B"},
        {999999999999, "999B"},
        {1000000000000, "999.99B"},
        {kMax, "999.99B"},
    };
    for (const auto& c : cases) {
        // The amount is printed on failure, as it is the only thing that tells the rows apart.
        EXPECT_EQ(ZANScoreHelper::MoneyFormat(c.money), c.expected) << c.money;
    }
}

// Same steps as MoneyFormat up to 999B, then the billions go on growing: kMax divided by 10^9
// gives 9223372036, with the rest dropped.
TEST(FormatScore, PositiveAmountsFollowTheShortFormWithoutACap) {
    const FormatCase cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1.000"},
        {99999, "99.999"},
        {100000, "100K"},
        {1000000, "1M"},
        {1020000, "1M20K"},
        {12345678, "12M345K"},
        {1000000000, "1B"},
        {12345678901, "12B345M"},
        {999999999999, "999B"},
        {1000000000000, "1000B"},  // whole billions from 10^12 up
        {1234567890123, "1234B"},
        {kMax, "9223372036B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZANScoreHelper::FormatScore(c.money), c.expected) << c.money;
    }
}

// Here the second part keeps its three digits even when zero: -1000000 is "-1M000K" where the
// positive amount is "1M". Digits are cut toward zero, so -1234567 ends in 234K.
TEST(FormatScore, NegativeAmountsKeepTheSignAndAreNotTidied) {
    const FormatCase cases[] = {
        {-1, "-1"},
        {-999, "-999"},
        {-1000, "-1.000"},
        {-1234, "-1.234"},
        {-9999, "-9.999"},
        {-10000, "-10.000"},
        {-12345, "-12.345"},
        {-99999, "-99.999"},
        {-100000, "-100K"},
        {-123456, "-123K"},
        {-999999, "-999K"},
        {-1000000, "-1M000K"},
        {-1234567, "-1M234K"},
        {-12345678, "-12M345K"},
        {-10000000, "-10M000K"},
        {-123456789, "-123M"},
        {-1000000000, "-1B000M"},
        {-1234567890, "-1B234M"},
        {-12345678901, "-12B345M"},
        {-123456789012, "-123B"},
        {-999999999999, "-999B"},
        {-1000000000000, "-1000B"},
        {kMin, "-9223372036B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZANScoreHelper::FormatScore(c.money), c.expected) << c.money;
    }
}

// The sign must not count as a digit: -123 and -100000 have full groups of three, and a dot right
// after the minus would be wrong.
TEST(FormatMoneyMenu, GroupsOfThreeFromTheRight) {
    const FormatCase cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.000"},
        {123456, "123.456"},
        {1234567, "1.234.567"},
        {200000000000, "200.000.000.000"},
        {-123, "-123"},
        {-1000, "-1.000"},
        {-1234, "-1.234"},
        {-100000, "-100.000"},
        {kMax, "9.223.372.036.854.775.807"},
        {kMin, "-9.223.372.036.854.775.808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZANScoreHelper::FormatMoneyMenu(c.money), c.expected) << c.money;
    }
}

}  // namespace
}  // namespace NUX::TARVIO
