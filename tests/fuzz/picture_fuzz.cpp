// Promoted pictures: the header check and the whole decode agree on what a
// picture is, and neither crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/web/Picture.h"
#include "engine/media/ImageProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    auto picture = NUX::CORE::Picture::FromPng(bytes);
    if (!picture) {
        return 0;
    }
    // Only pictures within the header's limits reach the decoder.
    if (auto decoded = engine::DecodePngSize(bytes);
        decoded && (static_cast<std::uint32_t>(decoded->width) != picture->width ||
                    static_cast<std::uint32_t>(decoded->height) != picture->height)) {
        std::abort();
    }
    return 0;
}
