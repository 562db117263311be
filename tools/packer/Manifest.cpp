/*
 * Turns manifest text into records in file order, splitting each line at its tabs and giving up
 * the whole result at the first bad one.
 */
#include "tools/packer/Manifest.h"

#include <sstream>

namespace packer {
namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // On the last field tab is npos, and substr cuts the oversized count at the end of the
        // line. Empty fields are kept: a trailing tab yields one.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

}  // namespace

ManifestRead ParseManifest(const std::string& text) {
    ManifestRead read;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts blank and comment lines too, so the number matches a text editor.
        ++number;
        // getline removes only the newline, so a CRLF file would otherwise leave the carriage
        // return in the slot.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::vector<std::string> f = SplitTabs(line);
        // Only the slot may be empty, and its tab must still be there.
        if (f.size() != 5 || f[0].empty() || f[1].empty() || f[2].empty() || f[3].empty()) {
            read.error = "manifest line " + std::to_string(number) +
                         ": expected five tab-separated fields (name kind bundle file slot)";
            read.lines.clear();
            return read;
        }
        read.lines.push_back({f[0], f[1], f[2], f[3], f[4]});
    }
    return read;
}

}  // namespace packer
