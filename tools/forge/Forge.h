#pragma once

#include <string>
#include <vector>

#include "tools/forge/Catalog.h"

namespace forge {

struct ForgeResult {
    bool ok = true;
    std::string error;  // first failure, when not ok
    int pictures = 0;
    int sounds = 0;
    int fonts = 0;
    int texts = 0;
};

// Writes every asset of the catalogue under outDir (pictures as PNG, sounds as
// WAV, fonts copied, texts as UTF-8), then contact_sheet.png and, last,
// manifest.txt, so a present manifest means a complete folder.
ForgeResult RunForge(const std::vector<Asset>& assets, const std::string& outDir);

}  // namespace forge
