// asset_forge OUTPUT_FOLDER: draws and synthesises every asset of the game.
#include <cstdio>

#include "tools/forge/Catalog.h"
#include "tools/forge/Forge.h"

// Exits with 2 for a wrong argument count, 1 when the forge reports an error and 0 on success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const forge::ForgeResult r = forge::RunForge(forge::Catalog(), argv[1]);
    // Runs before the result is tested, so it is reached after a failed run as well.
    forge::ReleaseFontCaches();
    if (!r.ok) {
        std::fprintf(stderr, "asset_forge: %s\n", r.error.c_str());
        return 1;
    }
    std::printf("asset_forge: %d pictures, %d sounds, %d fonts, %d texts in %s\n", r.pictures,
                r.sounds, r.fonts, r.texts, argv[1]);
    return 0;
}
