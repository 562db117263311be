// The web service's replies: any bytes give a record or nothing, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/web/ReplyRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    NUX::CORE::ParseAppInfo(text);
    NUX::CORE::ParsePromoteList(text);
    return 0;
}
