/*
 * Writes the asset list as tab-separated lines, in the order given, with a dash for an empty file
 * or slot so that no column is left blank.
 */
#include "tools/forge/Manifest.h"

namespace forge {

std::string ManifestText(const std::vector<Asset>& assets) {
    std::string out = "# name\tkind\tbundle\tfile\tslot\n";
    for (const Asset& a : assets) {
        out += a.name;
        out += '\t';
        out += KindName(a.kind);
        out += '\t';
        out += BundleName(a.bundle);
        out += '\t';
        out += a.file.empty() ? "-" : a.file;
        out += '\t';
        out += a.slot.empty() ? "-" : a.slot;
        out += '\n';
    }
    return out;
}

}  // namespace forge
