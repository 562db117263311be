/*
 * Opens a link only after IsWebLink accepts it; otherwise OpenUrl is not called.
 */
#include "game/services/web/ReplyLink.h"

#include "core/web/UrlEscape.h"
#include "engine/services/OpenUrl.h"

namespace NUX::TARVIO {

bool OpenReplyLink(std::string_view url) {
    return NUX::CORE::IsWebLink(url) && engine::OpenUrl(url);
}

}  // namespace NUX::TARVIO
