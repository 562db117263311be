#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace NUX::CORE {

// SipHash-2-4 of bytes under the 128-bit key (k0, k1): a hash that nobody
// who does not know the key can make collide.
std::uint64_t SipHash24(std::string_view bytes, std::uint64_t k0, std::uint64_t k1);

// The hash of maps keyed by text from outside (the names in a server's
// reply): SipHash under a key drawn once per process, so that no list of
// names, however chosen, lands in one bucket and makes building the map
// quadratic. Nothing may depend on the order it gives.
struct KeyedStringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const;
};

}  // namespace NUX::CORE
