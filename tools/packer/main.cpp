// bundle_packer ASSETS_FOLDER OUTPUT_FOLDER: packs the forge's output into the
// game's scrambled bundles.
#include <cstdio>

#include "tools/packer/Packer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ASSETS_FOLDER OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const packer::PackResult result = packer::PackBundles(argv[1], argv[2]);
    if (!result.error.empty()) {
        std::fprintf(stderr, "bundle_packer: %s\n", result.error.c_str());
        return 1;
    }
    std::printf("bundle_packer: wrote %zu files into %s\n", result.written.size(), argv[2]);
    return 0;
}
