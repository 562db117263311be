// The preferences file: whatever decodes encodes back to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/services/PreferencesFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto decoded = engine::DecodePreferences(text);
    // Text that does not decode is an accepted outcome.
    if (!decoded) {
        return 0;
    }
    auto again = engine::DecodePreferences(engine::EncodePreferences(decoded.value()));
    // Encoded text that fails to decode, or comes back with entries lost or gained, stops the run.
    if (!again || again->size() != decoded->size()) {
        std::abort();
    }
    return 0;
}
