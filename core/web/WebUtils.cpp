#include "core/web/WebUtils.h"

#include <openssl/evp.h>

namespace NUX::CORE {

std::string WebUtils::MD5String(std::string_view signOrginal) {
    std::vector<std::uint8_t> digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_Digest(signOrginal.data(), signOrginal.size(), digest.data(), &length, EVP_md5(),
                   nullptr) != 1) {
        // Only a broken crypto library gets here; an empty signature is
        // rejected by the service instead of sending a wrong one.
        return {};
    }
    digest.resize(length);
    return ConvertByteToString(digest);
}

std::string WebUtils::ConvertByteToString(const std::vector<std::uint8_t>& buff) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(buff.size() * 2);
    for (std::uint8_t byte : buff) {
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0xF];
    }
    return out;
}

}  // namespace NUX::CORE
