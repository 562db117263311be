#include "engine/desktop/WindowState.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/services/AtomicFile.h"
#include "engine/services/PlatformFolders.h"

namespace engine {
namespace {

bool SaneSize(int width, int height) {
    return width >= 320 && height >= 180 && width <= 16384 && height <= 16384;
}

}  // namespace

std::filesystem::path WindowState::DefaultFile() {
    return DataFolder() / "window.json";
}

WindowState LoadWindowState(const std::filesystem::path& file) {
    WindowState state;
    std::string text;
    if (!ReadWholeFile(file, &text)) {
        return state;
    }
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return state;
    }
    const auto width = json.find("width");
    const auto height = json.find("height");
    if (width != json.end() && height != json.end() && width->is_number_integer() &&
        height->is_number_integer()) {
        const auto w = width->get<long long>();
        const auto h = height->get<long long>();
        if (SaneSize(static_cast<int>(std::clamp(w, 0LL, 1LL << 20)),
                     static_cast<int>(std::clamp(h, 0LL, 1LL << 20)))) {
            state.width = static_cast<int>(w);
            state.height = static_cast<int>(h);
        }
    }
    const auto fullscreen = json.find("fullscreen");
    if (fullscreen != json.end() && fullscreen->is_boolean()) {
        state.fullscreen = fullscreen->get<bool>();
    }
    return state;
}

bool SaveWindowState(const std::filesystem::path& file, const WindowState& state,
                     std::string* error) {
    const nlohmann::json json = {
        {"width", state.width}, {"height", state.height}, {"fullscreen", state.fullscreen}};
    return WriteFileAtomically(file, json.dump(2) + "\n", error);
}

}  // namespace engine
