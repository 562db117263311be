#pragma once

#include <string>
#include <string_view>

namespace NUX::CORE {

// Percent-encodes every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~),
// so that a value can never add a parameter or change the address it sits in.
std::string EscapeUrlValue(std::string_view value);

// True for an absolute http:// or https:// address with a host; the only
// links taken from replies that are fetched or opened.
bool IsWebLink(std::string_view url);

}  // namespace NUX::CORE
