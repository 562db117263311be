#include "core/crypto/Encrypt.h"

#include "base/RegularFile.h"
#include "core/crypto/Utf16.h"

namespace NUX::UTILS {

Encrypt::Bytes Encrypt::KeyDecryptFile;
Encrypt::Bytes Encrypt::KeyDecryptMiniFile;

Encrypt::Bytes Encrypt::Utf16LeBytes(std::string_view text) {
    Bytes bytes;
    for (char16_t unit : ToUtf16(text)) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

void Encrypt::Initialize(std::string_view _keyLarge, std::string_view _keyFast) {
    KeyDecryptFile = Utf16LeBytes(_keyLarge);
    KeyDecryptMiniFile = Utf16LeBytes(_keyFast);
}

Encrypt::Bytes Encrypt::DecryptFile(const std::filesystem::path& inputFile, std::string* error) {
    Bytes data;
    if (!NUX::CORE::ReadRegularFile(inputFile, kMaxFileBytes, &data, error)) {
        return {};
    }
    return DecryptBytes(std::move(data));
}

Encrypt::Bytes Encrypt::DecryptBytes(Bytes data) {
    return DecryptBytes(std::move(data), KeyDecryptFile);
}

Encrypt::Bytes Encrypt::DecryptBytes(Bytes data, const Bytes& key) {
    const std::size_t n = data.size();
    const std::size_t k = key.size();
    if (k == 0) {
        return data;
    }
    std::size_t b = 0;
    for (; b < n && b < k; ++b) {
        data[b] ^= key[b];
    }
    // Sparse tail: the stride (1 to 15) follows from n alone, so scrambling
    // and unscrambling visit the same positions. The remainders of b by k
    // and by 5 are carried along instead of divided out at every step (the
    // bundles are megabytes, unscrambled at each start).
    std::size_t c = n % 7;
    std::size_t keyAt = b % k;
    std::size_t byFive = b % 5;
    while (b < n) {
        data[b] ^= key[keyAt];
        if (c >= 15) {
            c -= 15;  // c stays below 19: this is c %= 15
        }
        const std::size_t step = c + 1;
        b += step;
        keyAt += step;
        while (keyAt >= k) {
            keyAt -= k;
        }
        byFive += step;
        while (byFive >= 5) {
            byFive -= 5;
        }
        c += byFive;
    }
    return data;
}

std::string Encrypt::EncryptName(std::string_view key, std::string_view data) {
    const std::u16string units = ToUtf16(data);
    const std::u16string keyUnits = ToUtf16(key);
    std::string out;
    out.reserve(units.size() * 2);
    for (std::size_t i = 0; i < units.size(); ++i) {
        char16_t v = units[i];
        if (!keyUnits.empty()) {
            v = static_cast<char16_t>(v ^ keyUnits[i % keyUnits.size()]);
        }
        out += HexCode(v);
    }
    return out;
}

}  // namespace NUX::UTILS
