#pragma once

#include <cstdint>
#include <string>

namespace NUX::TARVIO {

// The date and time of a history entry, from its local ticks (100 ns since
// 1 January of year 1): "05 March 2026" and "14 : 05 : 09". The month's name
// follows the user's locale for time (LC_TIME, through the environment) when
// one is set and installed, English otherwise.
std::string HistoryDateText(std::int64_t ticks);
std::string HistoryTimeText(std::int64_t ticks);

// Full name of month 1 to 12 in the locale for time; English when none is
// set, it is not installed or its names are not UTF-8.
std::string MonthName(int month);

}  // namespace NUX::TARVIO
