#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace NUX::CORE {

// 64-bit amounts and times are stored as decimal text.

// Decimal text of value ("-" in front when negative).
std::string FormatStoredInt64(std::int64_t value);

// Reads decimal text written by FormatStoredInt64, tolerating surrounding
// whitespace and a leading "+". A damaged value reads safely: text that is not
// a decimal number (including the empty text) gives 0, and a number beyond the
// 64-bit range gives the nearest limit.
std::int64_t ParseStoredInt64(std::string_view text);

}  // namespace NUX::CORE
