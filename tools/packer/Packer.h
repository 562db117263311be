#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/crypto/BundleKeys.h"

// Packs the forge's output into the game's five bundles, scrambles each with
// the bundle pass phrase and writes it under its scrambled file name, with
// the manifest of their sizes and SHA-256 digests (bundles.manifest); the
// loose files (start-up picture, icon) are copied beside them unchanged.
namespace packer {

// The bundles in the order start-up prepares them.
inline const std::vector<std::string> kBundleNames(NUX::UTILS::kBundleNames.begin(),
                                                   NUX::UTILS::kBundleNames.end());

struct PackResult {
    std::vector<std::filesystem::path> written;
    std::string error;  // empty on success
};

// Reads assetsDir/manifest.txt and the files it names; writes into outDir.
PackResult PackBundles(const std::filesystem::path& assetsDir, const std::filesystem::path& outDir);

}  // namespace packer
