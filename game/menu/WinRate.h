#pragma once

#include <cstdint>
#include <string>

namespace NUX::TARVIO {

// A robot's win rate as its statistics panel shows it: wins / (wins + losses)
// x 100 in single precision with two decimals and "%" (2 and 1 give
// "66.67%", halves rounded up); with no losses "100%".
std::string WinRateText(std::int32_t wins, std::int32_t losses);

}  // namespace NUX::TARVIO
