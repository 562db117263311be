#pragma once

#include <string_view>

namespace NUX::CORE {

// True when a name taken from a reply can be used as a file name inside the
// picture cache: not empty, no path separator, no "..", no control character.
bool IsSafeCacheName(std::string_view name);

}  // namespace NUX::CORE
