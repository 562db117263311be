// fanned_rows ASSETS_FOLDER OUT.png: draws the forged cards in fanned rows with
// the engine's software renderer (no display needed), as docs/fanned-rows.png.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include <SDL.h>

#include "engine/media/SdlContext.h"
#include "engine/media/SdlRenderer.h"
#include "tools/preview/FannedRows.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ASSETS_FOLDER OUT.png\n", argv[0]);
        return 2;
    }
    // Set before SDL starts, as it reads the variable when video is initialised. The final 0 keeps
    // a driver the user has already chosen.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    try {
        // Declared before the renderer, so it is destroyed after it.
        engine::SdlContext sdl(SDL_INIT_VIDEO);
        auto renderer = engine::SdlRenderer::Software(preview::kFrameWidth, preview::kFrameHeight);
        const preview::FannedRowsFrame frame =
            preview::BuildFannedRows(*renderer, preview::FolderSource(argv[1]));
        for (const std::string& name : frame.missing) {
            std::fprintf(stderr, "fanned_rows: no picture %s in %s\n", name.c_str(), argv[1]);
        }
        // Every missing name is reported first; then nothing is drawn, so an earlier picture is
        // not replaced by an incomplete one.
        if (!frame.missing.empty()) {
            return 1;
        }
        renderer->Render(frame.list);
        const std::filesystem::path out(argv[2]);
        // A bare file name has no parent path, and then there is no folder to make.
        if (out.has_parent_path()) {
            std::filesystem::create_directories(out.parent_path());
        }
        if (!renderer->SaveFramePng(argv[2])) {
            std::fprintf(stderr, "fanned_rows: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fanned_rows: %s\n", e.what());
        return 1;
    }
    std::printf("fanned_rows: wrote %s\n", argv[2]);
    return 0;
}
