#pragma once

#include <string_view>

namespace NUX::TARVIO {

// Opens a link that came in a reply (a promoted app's store page) in the
// browser; only http and https links are opened. False when refused or the
// browser cannot be started.
bool OpenReplyLink(std::string_view url);

}  // namespace NUX::TARVIO
