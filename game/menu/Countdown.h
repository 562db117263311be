#pragma once

#include <string>

namespace NUX::TARVIO {

// The daily-reward countdown as the menu shows it: hours, minutes and seconds
// of the remaining time, each truncated and written with at least two digits,
// joined by " : " (86399 -> "23 : 59 : 59"). Negative time shows as zero.
std::string CountdownText(double seconds);

}  // namespace NUX::TARVIO
