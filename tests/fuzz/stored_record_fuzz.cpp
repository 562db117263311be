// Stored records: a record read back is written and read again the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/io/StoredRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto record = NUX::CORE::FromStoredText(text);
    if (!record) {
        return 0;
    }
    const std::string written = NUX::CORE::ToStoredText(*record);
    auto again = NUX::CORE::FromStoredText(written);
    if (!again || NUX::CORE::ToStoredText(*again) != written) {
        std::abort();
    }
    return 0;
}
