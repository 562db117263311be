#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/Collection.h"

namespace NUX::TARVIO {

// Hands found by an enumeration with their scores, in the order listed.
// Nothing looks a hand up by its set, so a plain sequence serves.
using HandMap = std::vector<std::pair<NUX::CORE::Collection, std::uint64_t>>;

}  // namespace NUX::TARVIO
