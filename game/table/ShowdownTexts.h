#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The showdown's numbers as the table writes them.
namespace NUX::TARVIO::ShowdownTexts {

// A point display: decimal, "-" in front of a negative total, no sign otherwise.
std::string PointText(std::int32_t points);
// The number a point display holds; text that is no number reads as 0.
std::int32_t ReadPointText(std::string_view text);
// A row result: "+4", "0", "-3".
std::string RowResultText(std::int32_t points);
// A chip result: "+" and the short amount from 0 up ("+0", "+1.200"), the
// signed short amount below ("-600").
std::string ChipResultText(std::int64_t chips);
// Expected points, to one decimal with the sign always shown: "+2.4",
// "\u22120.8" (a minus sign), "+0.0" for anything that rounds to nothing.
std::string ExpectedPointsText(double points);

}  // namespace NUX::TARVIO::ShowdownTexts
