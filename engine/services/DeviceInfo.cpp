#include "engine/services/DeviceInfo.h"

#include <sys/utsname.h>

#include <random>

#include "engine/log/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/PlatformFolders.h"

namespace engine {
namespace {

constexpr std::size_t kIdLength = 32;
// The id file holds one line; the product name is one short line too.
constexpr std::size_t kMaxSmallFileBytes = 4096;

bool IsWellFormedId(std::string_view id) {
    if (id.size() != kIdLength) {
        return false;
    }
    for (char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

// 128 bits from the operating system's entropy source.
std::string NewId() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device entropy;
    std::string id;
    while (id.size() < kIdLength) {
        unsigned word = entropy();
        for (int i = 0; i < 8 && id.size() < kIdLength; ++i, word >>= 4) {
            id += kDigits[word & 0x0F];
        }
    }
    return id;
}

// The stored id, trimmed of a final newline; empty when missing or malformed.
std::string ReadId(const std::filesystem::path& file) {
    std::string text;
    if (!ReadWholeFile(file, &text, kMaxSmallFileBytes)) {
        return {};
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return IsWellFormedId(text) ? text : std::string();
}

std::string Trimmed(const char* text) {
    std::string value(text);
    while (!value.empty() && (value.back() == '\n' || value.back() == ' ')) {
        value.pop_back();
    }
    return value;
}

}  // namespace

std::string DeviceModel() {
    std::string product;
    if (ReadWholeFile("/sys/devices/virtual/dmi/id/product_name", &product, kMaxSmallFileBytes)) {
        product = Trimmed(product.c_str());
        if (!product.empty()) {
            return product;
        }
    }
    utsname names{};
    return ::uname(&names) == 0 ? std::string(names.machine) : std::string("unknown");
}

std::string OperatingSystemDescription() {
    utsname names{};
    if (::uname(&names) != 0) {
        return "unknown";
    }
    return std::string(names.sysname) + " " + names.release + " " + names.version;
}

std::string DeviceIdentifier(const std::filesystem::path& dataFolder) {
    std::filesystem::path file = dataFolder / "device-id";
    std::string id = ReadId(file);
    if (!id.empty()) {
        return id;
    }
    id = NewId();
    std::string error;
    bool created = CreateFileAtomically(file, id + "\n", &error);
    if (!created && error.empty()) {
        // Another process made one first, or a malformed file is in the way.
        std::string other = ReadId(file);
        if (!other.empty()) {
            return other;
        }
        created = WriteFileAtomically(file, id + "\n", &error);
    }
    if (!created && !error.empty()) {
        // Folders without hard links (link() refused): a plain atomic write.
        created = WriteFileAtomically(file, id + "\n", &error);
    }
    if (!created) {
        Log::Warning("device id", "cannot keep it in ", file.string(), ": ", error);
    }
    return id;
}

std::string DeviceIdentifier() {
    return DeviceIdentifier(DataFolder());
}

}  // namespace engine
