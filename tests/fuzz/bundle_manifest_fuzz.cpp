// The bundle manifest: what parses is written and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/crypto/BundleManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto manifest = NUX::UTILS::BundleManifest::Parse(text, &error);
    if (!manifest) {
        // A refusal must come with a reason.
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    const std::string written = manifest->Format();
    const auto again = NUX::UTILS::BundleManifest::Parse(written, &error);
    // The text is compared, not the fields: formatting the reread manifest must give the same
    // bytes. The input itself may differ from the written form, so it is not compared.
    if (!again || again->Format() != written) {
        std::abort();
    }
    return 0;
}
