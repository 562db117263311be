/*
 * Writes, reads and checks a list of files with their sizes and digests. Parse validates the text
 * line by line and fills entries; Mismatch finds a file's entry and compares the bytes with it.
 * Format and Parse must keep the same field order: digest, size, file. Mismatch returns a reason
 * on failure and an empty optional on a match, so a result that tests true means the file differs.
 */
#include "core/crypto/BundleManifest.h"

#include <algorithm>
#include <charconv>

#include "core/crypto/Sha256.h"

namespace NUX::UTILS {
namespace {

// Upper-case digits are refused because Mismatch compares digests as plain text, so a single
// spelling has to hold.
bool IsDigest(std::string_view text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// A file name the game writes: letters, digits, '.', '-' and '_', no path.
bool IsFileName(std::string_view text) {
    // "." and ".." consist of allowed characters, so they need tests of their own.
    return !text.empty() && text.size() <= 255 && text != "." && text != ".." &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                      c == '.' || c == '-' || c == '_';
           });
}

// The line's words, split at runs of spaces.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string_view::npos) {
            break;
        }
        line.remove_prefix(start);
        const std::size_t end = line.find(' ');
        // The line now starts on a non-space, so no word is empty; when no space follows, end is
        // npos and substr takes the rest.
        words.push_back(line.substr(0, end));
        line = end == std::string_view::npos ? std::string_view() : line.substr(end);
    }
    return words;
}

}  // namespace

// The pointer refers into entries, so adding or removing entries can invalidate it.
const BundleManifest::Entry* BundleManifest::Find(std::string_view file) const {
    for (const Entry& entry : entries) {
        if (entry.file == file) {
            return &entry;
        }
    }
    return nullptr;
}

std::optional<std::string> BundleManifest::Mismatch(std::string_view file,
                                                    std::span<const std::uint8_t> bytes) const {
    const Entry* entry = Find(file);
    if (entry == nullptr) {
        return "it is not in the game's list of its files (" + std::string(kFileName) + ")";
    }
    // Checked before the digest: a wrong length is found without hashing, and the message can give
    // both sizes.
    if (bytes.size() != entry->size) {
        return "it holds " + std::to_string(bytes.size()) +
               " bytes where the game was built with " + std::to_string(entry->size);
    }
    if (Sha256Hex(bytes) != entry->sha256) {
        return "its contents are not those the game was built with";
    }
    return std::nullopt;
}

std::string BundleManifest::Format() const {
    std::string text = "# tarvio bundles: SHA-256, size in bytes, file\n";
    for (const Entry& entry : entries) {
        text += entry.sha256 + "  " + std::to_string(entry.size) + "  " + entry.file + "\n";
    }
    return text;
}

std::optional<BundleManifest> BundleManifest::Parse(std::string_view text, std::string* error) {
    BundleManifest manifest;
    int number = 0;
    while (!text.empty()) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // file.
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a newline is still read. Text with no entry lines gives an empty
        // manifest, not an error.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto fail = [&](const std::string& why) {
            *error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        const std::vector<std::string_view> words = Words(line);
        if (words.size() != 3) {
            return fail("not \"SHA-256 SIZE FILE\"");
        }
        Entry entry;
        const char* sizeEnd = words[1].data() + words[1].size();
        const auto [ptr, ec] = std::from_chars(words[1].data(), sizeEnd, entry.size);
        // from_chars stops at the first character that is not a digit, so "12x" parses as 12 and
        // only the ptr test refuses it; a size too large for 64 bits is reported in ec.
        if (!IsDigest(words[0]) || ec != std::errc() || ptr != sizeEnd || !IsFileName(words[2])) {
            return fail("not \"SHA-256 SIZE FILE\"");
        }
        entry.sha256 = words[0];
        entry.file = words[2];
        // Find returns the first match, so a second entry for the same file would never be
        // consulted.
        if (manifest.Find(entry.file) != nullptr) {
            return fail(entry.file + " is listed twice");
        }
        manifest.entries.push_back(std::move(entry));
    }
    return manifest;
}

}  // namespace NUX::UTILS
