/*
 * Judges a cache name byte by byte: "a..b" is refused just like "..", while bytes from 0x80 up, as
 * in UTF-8, pass.
 */
#include "core/web/SafeFileName.h"

namespace NUX::CORE {

bool IsSafeCacheName(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) {
        return false;
    }
    for (char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) {
            return false;
        }
    }
    return true;
}

}  // namespace NUX::CORE
