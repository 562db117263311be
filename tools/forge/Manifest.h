#pragma once

#include <string>
#include <vector>

#include "tools/forge/Catalog.h"

namespace forge {

// The manifest the packer reads: one asset per line, tab separated:
//   name  kind  bundle  file  slot
// Lines starting with '#' are comments.
std::string ManifestText(const std::vector<Asset>& assets);

}  // namespace forge
