/*
 * Checks the menu's small text and decision helpers against fixed values: the countdown, the
 * rating prompt, the win rate and the history's date and time. They are plain functions of their
 * arguments, so no app is needed. The exception is the month name, which follows the locale
 * variables of the process; the history tests pin those with a guard that restores them
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "game/menu/Countdown.h"
#include "game/menu/HistoryDate.h"
#include "game/menu/RatingPrompt.h"
#include "game/menu/WinRate.h"

namespace NUX::TARVIO {
namespace {

TEST(CountdownTextTest, HoursMinutesSecondsTruncated) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Fractions are cut, not rounded (59.9 shows 59), negative times show zero, and hours do not
    // wrap at a day: 360000 / 3600 gives 100.
    const Case cases[] = {
        {86399, "23 : 59 : 59"}, {86391, "23 : 59 : 51"},   {3600, "01 : 00 : 00"},
        {59.9, "00 : 00 : 59"},  {1, "00 : 00 : 01"},       {0, "00 : 00 : 00"},
        {-5, "00 : 00 : 00"},    {360000, "100 : 00 : 00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountdownText(c.seconds), c.text) << c.seconds;
    }
}

TEST(RatingPromptTest, FirstMatchingFlagDecides) {
    using F = RatingFlag;
    struct Case {
        double seconds;
        int openings;
        RatingFlags flags;
        std::optional<F> want;
    };
    const double huge = 6e10;  // "0" stored: year 1
    // Both time limits are inclusive: 216000 s (60 hours) prompts and 215999 does not.
    // RemindMeLater also wants a third opening, while NoThanks looks at the time alone. With all
    // flags set, ExitButton wins.
    const Case cases[] = {
        {huge, 1, {true, false, false, false}, std::nullopt},  // first opening
        {huge, 2, {true, false, false, false}, F::ExitButton},
        {216000, 3, {false, true, false, false}, F::RemindMeLater},
        {215999, 3, {false, true, false, false}, std::nullopt},
        {216000, 2, {false, true, false, false}, std::nullopt},
        {846720, 1, {false, false, true, false}, F::NoThanks},
        {846719, 9, {false, false, true, false}, std::nullopt},
        {0, 0, {false, false, false, true}, F::RateNow},
        {huge, 9, {true, true, true, true}, F::ExitButton},
        {huge, 9, {false, false, false, false}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RatingPromptFlag(c.seconds, c.openings, c.flags), c.want)
            << c.seconds << " s, " << c.openings << " openings";
    }
}

TEST(WinRateTextTest, TwoDecimalsOrAHundred) {
    // Arguments are wins, then losses: 2 / (2 + 1) is 66.67%.
    EXPECT_EQ(WinRateText(2, 1), "66.67%");
    EXPECT_EQ(WinRateText(3, 0), "100%");
    EXPECT_EQ(WinRateText(0, 4), "0.00%");
    EXPECT_EQ(WinRateText(1, 31), "3.13%");  // 3.125: the half goes up
    EXPECT_EQ(WinRateText(1, 2), "33.33%");
    EXPECT_EQ(WinRateText(-3, 1), "0.00%");  // damaged counts
}

// The process environment for one test.
class EnvironmentGuard {
  public:
    // The name is kept as a pointer, so it must outlive the guard. The old value is copied,
    // because setenv may invalidate what getenv returned. A null value unsets the variable.
    EnvironmentGuard(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvironmentGuard() {
        // A variable that was unset before is unset again, not left empty.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// A tick is 100 ns. The date below adds 1772668800 s, midnight UTC on 5 March 2026, to the tick
// count of 1970.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
// 2026-03-05 14:05:09, in ticks since year 1.
constexpr std::int64_t kFifthOfMarch =
    621'355'968'000'000'000 + (1772668800LL + 14 * 3600 + 5 * 60 + 9) * kTicksPerSecond;

TEST(HistoryDateTest, DayMonthYearAndTime) {
    // LC_ALL outranks LC_TIME, so it has to be cleared for LC_TIME to count.
    EnvironmentGuard all("LC_ALL", nullptr), time("LC_TIME", "C"), lang("LANG", nullptr);
    EXPECT_EQ(HistoryDateText(kFifthOfMarch), "05 March 2026");
    EXPECT_EQ(HistoryTimeText(kFifthOfMarch), "14 : 05 : 09");
    EXPECT_EQ(HistoryDateText(621'355'968'000'000'000), "01 January 1970");
    EXPECT_EQ(HistoryTimeText(0), "00 : 00 : 00");
    EXPECT_EQ(HistoryDateText(-5), "01 January 1");  // damaged: the first day
}

TEST(HistoryDateTest, MonthNamesFallBackToEnglish) {
    // No locale, the plain one, one that is not installed, and nonsense.
    for (const char* value :
         {static_cast<const char*>(nullptr), "C", "POSIX", "xx_YY.UTF-8", "../../etc/passwd"}) {
        EnvironmentGuard all("LC_ALL", nullptr), time("LC_TIME", value), lang("LANG", nullptr);
        EXPECT_EQ(MonthName(3), "March") << (value ? value : "(unset)");
        EXPECT_EQ(MonthName(12), "December");
    }
    // Months run from 1 to 12; outside that the name is empty.
    EXPECT_EQ(MonthName(0), "");
    EXPECT_EQ(MonthName(13), "");
}

}  // namespace
}  // namespace NUX::TARVIO
