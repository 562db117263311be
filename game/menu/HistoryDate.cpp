/*
 * Turns a tick count, measured from 1 January of year 1, into the date text and the clock text of
 * a history entry. Both go through SecondsOf and split the same seconds at 86400 a day, so they
 * agree on where a day ends, and zero or negative ticks give the first midnight of year 1. The
 * date takes its month word from MonthName, which falls back to English. No time zone is applied.
 */
#include "game/menu/HistoryDate.h"

#include <langinfo.h>
#include <locale.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "base/Ticks.h"

namespace NUX::TARVIO {
namespace {

constexpr std::array<const char*, 12> kEnglish = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

// Days from 1 January of year 1 to 1 January 1970.
constexpr std::int64_t kDaysToUnixEpoch = 719'162;

// Seconds since 1 January of year 1, floored (ticks before year 1 read as year 1).
std::int64_t SecondsOf(std::int64_t ticks) {
    return ticks > 0 ? ticks / CORE::kTicksPerSecond : 0;
}

bool IsUtf8Name(std::string_view codeset) {
    return codeset == "UTF-8" || codeset == "utf8" || codeset == "UTF8";
}

}  // namespace

std::string MonthName(int month) {
    if (month < 1 || month > 12) {
        return {};
    }
    const std::string english = kEnglish[static_cast<std::size_t>(month - 1)];
    // "" reads LC_ALL, LC_TIME and LANG; the process's own locale stays as it is.
    locale_t time = newlocale(LC_TIME_MASK, "", nullptr);
    if (time == nullptr) {
        return english;
    }
    std::string name;
    const char* codeset = nl_langinfo_l(CODESET, time);
    const char* local = nl_langinfo_l(static_cast<nl_item>(MON_1 + month - 1), time);
    if (codeset != nullptr && IsUtf8Name(codeset) && local != nullptr && *local != '\0') {
        // The text belongs to the locale object, so it has to be copied into name before
        // freelocale runs.
        name = local;
    }
    freelocale(time);
    return name.empty() ? english : name;
}

std::string HistoryDateText(std::int64_t ticks) {
    using namespace std::chrono;
    const std::int64_t days = SecondsOf(ticks) / 86'400;
    // A default sys_days is 1 January 1970, so the day count is moved to that origin first: day
    // 719162 becomes offset 0, and day 0 becomes 1 January of year 1.
    const year_month_day date{sys_days{} + std::chrono::days{days - kDaysToUnixEpoch}};
    char text[96];
    // The size limit cuts an overlong month name short instead of overrunning the buffer.
    std::snprintf(text, sizeof text, "%02u %s %d", static_cast<unsigned>(date.day()),
                  MonthName(static_cast<int>(static_cast<unsigned>(date.month()))).c_str(),
                  static_cast<int>(date.year()));
    return text;
}

std::string HistoryTimeText(std::int64_t ticks) {
    // The remainder is the second within the day: 3725 is written as "01 : 02 : 05".
    const std::int64_t second = SecondsOf(ticks) % 86'400;
    char text[32];
    std::snprintf(text, sizeof text, "%02d : %02d : %02d", static_cast<int>(second / 3600),
                  static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
    return text;
}

}  // namespace NUX::TARVIO
