#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace NUX::UTILS {

// What the build wrote of each bundle file, so that start-up can tell a
// damaged installation from a good one before unscrambling anything: a
// bundle whose header and index are intact may still hold zeroed or cut
// pictures and fonts.
//
// The file, "bundles.manifest" beside the bundles, is text, one bundle a line:
//   # tarvio bundles: SHA-256, size in bytes, file
//   3f2a...(64 hex digits)  9122550  30140206050620091d0b.up
struct BundleManifest {
    struct Entry {
        std::string file;  // the bundle's file name
        std::uint64_t size = 0;
        std::string sha256;  // 64 lower-case hex digits
    };
    std::vector<Entry> entries;

    static constexpr std::string_view kFileName = "bundles.manifest";
    // Five lines of some 100 bytes; anything larger is not the build's.
    static constexpr std::size_t kMaxBytes = 64u << 10;

    // The entry of a bundle file; null when it is not listed.
    const Entry* Find(std::string_view file) const;
    // Why `bytes`, read from `file`, are not what the build wrote; nothing
    // when they are.
    std::optional<std::string> Mismatch(std::string_view file,
                                        std::span<const std::uint8_t> bytes) const;

    // The text of the file.
    std::string Format() const;
    // Reads the text; nothing, with the reason in error, when it is not a
    // manifest (a bad line, a file listed twice).
    static std::optional<BundleManifest> Parse(std::string_view text, std::string* error);
};

}  // namespace NUX::UTILS
