// Asset bundles: any bytes load or give an error text, never a crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/services/AssetBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto bundle = engine::AssetBundle::LoadFromMemory(std::span<const std::uint8_t>(data, size));
    if (bundle) {
        for (const auto& entry : bundle->Entries()) {
            bundle->Find(entry.name);
        }
    }
    return 0;
}
