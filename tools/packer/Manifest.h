#pragma once

#include <string>
#include <vector>

// Reading the forge's manifest: one asset per line, tab separated
// (name, kind, bundle, file, slot); '#' starts a comment line.
namespace packer {

struct ManifestLine {
    std::string name;
    std::string kind;    // sprite, sound, font, text or scene
    std::string bundle;  // one of the five bundles, "loose" or "desktop"
    std::string file;    // path under the assets folder, "-" for scene paths
    std::string slot;
};

struct ManifestRead {
    std::vector<ManifestLine> lines;
    std::string error;  // empty on success
};

// Parses manifest text; the first malformed line stops it with a message
// naming the line.
ManifestRead ParseManifest(const std::string& text);

}  // namespace packer
