#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace NUX::UTILS {

// The scrambler of the asset bundles and their file names.
//
// Bundle bytes are XOR-ed with the UTF-16LE bytes of a pass phrase: every byte
// of the head (as long as the key), then a sparse tail whose stride depends only
// on the length. The operation is its own inverse, so the packer uses the same
// code to scramble what the game unscrambles.
class Encrypt {
  public:
    using Bytes = std::vector<std::uint8_t>;

    // UTF-16LE bytes of the bundle pass phrase (124 bytes for 62 ASCII characters).
    static Bytes KeyDecryptFile;
    // Same for the second key; kept for completeness, nothing reads it.
    static Bytes KeyDecryptMiniFile;

    // Installs the two keys from their texts (UTF-8 in, UTF-16LE bytes stored).
    static void Initialize(std::string_view _keyLarge, std::string_view _keyFast);

    // Largest file DecryptFile reads: far above any bundle (the largest is
    // under 10 MiB) and well inside the 32-bit length the tail stride uses.
    static constexpr std::size_t kMaxFileBytes = 256u << 20;

    // Reads a whole file and unscrambles it with KeyDecryptFile. A missing,
    // unreadable or too large file, or anything but a regular file (a folder,
    // a FIFO, a device), gives an empty array without blocking; error (when
    // given) then says why, and stays empty on success.
    static Bytes DecryptFile(const std::filesystem::path& inputFile, std::string* error = nullptr);

    // The same transform on bytes in memory, with KeyDecryptFile.
    static Bytes DecryptBytes(Bytes data);
    // The same transform with an explicit key; an empty key leaves data unchanged.
    static Bytes DecryptBytes(Bytes data, const Bytes& key);

    // Scrambles a name into lower-case hex: each UTF-16 unit of data XOR-ed with
    // the unit of key at the same position (key repeating), two digits or more each.
    // Empty data gives "", an empty key leaves the units unchanged.
    static std::string EncryptName(std::string_view key, std::string_view data);

    // UTF-16LE bytes of a text, no byte-order mark.
    static Bytes Utf16LeBytes(std::string_view text);
};

}  // namespace NUX::UTILS
