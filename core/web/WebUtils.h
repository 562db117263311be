#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace NUX::CORE {

// Helpers of the web-service client: the request signature.
class WebUtils {
  public:
    // MD5 of the UTF-8 bytes of the text, as 32 upper-case hex digits; the
    // service checks request signatures in this form.
    static std::string MD5String(std::string_view signOrginal);

    // Each byte as two upper-case hex digits, in order.
    static std::string ConvertByteToString(const std::vector<std::uint8_t>& buff);
};

}  // namespace NUX::CORE
