#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace NUX::CORE {

// Stored records (the saved match, the history, the statistics) are compact
// JSON objects whose members keep their declaration order.
using StoredJson = nlohmann::ordered_json;

// Compact text of a record; text that is not valid UTF-8 is replaced, not thrown.
std::string ToStoredText(const StoredJson& record);

// Deepest nesting of arrays and objects a stored record may have. The
// deepest record, the history, nests four (list object, list, match, cards);
// the limit keeps a damaged record from overflowing the stack when it is
// parsed, copied or written back.
inline constexpr int kMaxStoredDepth = 8;

// The record held by stored text. Empty text means no record yet; it and
// damaged text (malformed, or nested deeper than kMaxStoredDepth) both give
// nullopt, never an exception.
std::optional<StoredJson> FromStoredText(std::string_view text);

// A record's own bounds: the most bytes its text may take and the most JSON
// values it may hold (JsonLimits' count). Text beyond either is damaged.
struct StoredLimits {
    std::size_t maxBytes;
    std::size_t maxValues;
};
std::optional<StoredJson> FromStoredText(std::string_view text, const StoredLimits& limits);

}  // namespace NUX::CORE
