/*
 * Converts records to one-line JSON text and back, reporting unusable text as nullopt.
 */
#include "core/io/StoredRecord.h"

#include "base/JsonLimits.h"

namespace NUX::CORE {

std::string ToStoredText(const StoredJson& record) {
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<StoredJson> FromStoredText(std::string_view text) {
    // The byte bound is the text's own size, so it cannot reject anything here.
    return FromStoredText(text, {.maxBytes = text.size(), .maxValues = text.size() + 1});
}

std::optional<StoredJson> FromStoredText(std::string_view text, const StoredLimits& limits) {
    // Limits are checked before parsing, so text nested too deeply never reaches the parser.
    if (text.empty() || text.size() > limits.maxBytes ||
        !FitsJsonLimits(text, {.maxDepth = kMaxStoredDepth, .maxValues = limits.maxValues})) {
        return std::nullopt;
    }
    StoredJson parsed = StoredJson::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, malformed text comes back as a discarded value.
    if (parsed.is_discarded()) {
        return std::nullopt;
    }
    return parsed;
}

}  // namespace NUX::CORE
