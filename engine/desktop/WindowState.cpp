/*
 * Converts the window's size and full-screen flag to JSON text and back, and loads and saves that
 * text as a file. Decoding starts from the default state and overwrites only values that pass
 * their checks, so loading always yields a state and does not tell a bad file from a missing one.
 * Saving, by contrast, reports failure to its caller.
 */
#include "engine/desktop/WindowState.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/JsonLimits.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/PlatformFolders.h"

namespace engine {
namespace {

// Bounds are inclusive. The parameters are long long so that the test comes before the narrowing
// to int.
bool SaneSize(long long width, long long height) {
    return width >= 320 && height >= 180 && width <= 16384 && height <= 16384;
}

// The file holds one object of three values; the depth is the stored files' own.
constexpr NUX::CORE::JsonLimits kWindowJsonLimits{.maxDepth = 8, .maxValues = 64};

}  // namespace

std::filesystem::path WindowState::DefaultFile() {
    return DataFolder() / "window.json";
}

WindowState DecodeWindowState(std::string_view text) {
    WindowState state;
    // Both limits are applied before parsing, so oversized or deeply nested text never reaches the
    // parser.
    if (text.size() > kMaxWindowStateBytes || !NUX::CORE::FitsJsonLimits(text, kWindowJsonLimits)) {
        return state;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so falls into the default return below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return state;
    }
    const auto width = json.find("width");
    const auto height = json.find("height");
    // Width and height are taken as a pair: if one is missing or written as 1280.0, a float to the
    // parser, both keep their defaults.
    if (width != json.end() && height != json.end() && width->is_number_integer() &&
        height->is_number_integer()) {
        // Read as unsigned when it is one: a value past the signed range
        // must not wrap into a sane-looking size.
        const auto read = [](const nlohmann::json& v) {
            // The cap of 2^40 fits a long long and is far above 16384, so SaneSize refuses a
            // capped value.
            return v.is_number_unsigned() ? static_cast<long long>(std::min<std::uint64_t>(
                                                v.get<std::uint64_t>(), 1ULL << 40))
                                          : v.get<long long>();
        };
        const long long w = read(*width);
        const long long h = read(*height);
        if (SaneSize(w, h)) {
            state.width = static_cast<int>(w);
            state.height = static_cast<int>(h);
        }
    }
    // Judged apart from the size, so a refused size does not lose the full-screen choice.
    const auto fullscreen = json.find("fullscreen");
    if (fullscreen != json.end() && fullscreen->is_boolean()) {
        state.fullscreen = fullscreen->get<bool>();
    }
    return state;
}

std::string EncodeWindowState(const WindowState& state) {
    const nlohmann::json json = {
        {"width", state.width}, {"height", state.height}, {"fullscreen", state.fullscreen}};
    return json.dump(2) + "\n";
}

WindowState LoadWindowState(const std::filesystem::path& file) {
    std::string text;
    if (!ReadWholeFile(file, &text, kMaxWindowStateBytes)) {
        return {};
    }
    return DecodeWindowState(text);
}

bool SaveWindowState(const std::filesystem::path& file, const WindowState& state,
                     std::string* error) {
    return WriteFileAtomically(file, EncodeWindowState(state), error);
}

}  // namespace engine
