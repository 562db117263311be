// The window file: any bytes give a sane state, which writes and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/desktop/WindowState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::WindowState state =
        engine::DecodeWindowState(std::string_view(reinterpret_cast<const char*>(data), size));
    if (state.width < 320 || state.width > 16384 || state.height < 180 || state.height > 16384) {
        std::abort();
    }
    if (engine::DecodeWindowState(engine::EncodeWindowState(state)) != state) {
        std::abort();
    }
    return 0;
}
