#include "core/io/StoredRecord.h"

#include "core/JsonLimits.h"

namespace NUX::CORE {

std::string ToStoredText(const StoredJson& record) {
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<StoredJson> FromStoredText(std::string_view text) {
    if (text.empty() || !FitsJsonLimits(text, {.maxDepth = kMaxStoredDepth})) {
        return std::nullopt;
    }
    StoredJson parsed = StoredJson::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        return std::nullopt;
    }
    return parsed;
}

}  // namespace NUX::CORE
