/*
 * Hashes a byte span with one OpenSSL call and spells the digest as hex, giving an empty string
 * when that call fails.
 */
#include "core/crypto/Sha256.h"

#include <openssl/evp.h>

namespace NUX::UTILS {

std::string Sha256Hex(std::span<const std::uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        return {};  // a broken crypto library: matches no manifest
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High four bits first, so byte 0xA3 gives "a3".
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 0xF];
    }
    return hex;
}

}  // namespace NUX::UTILS
