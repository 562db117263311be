#pragma once

#include <string>
#include <string_view>

namespace NUX::UTILS {

// The build's two bundle pass phrases, whole; start-up and the packer must
// agree on them.
std::string BundlePassPhrase();  // scrambles the bundle contents
std::string NamePassPhrase();    // scrambles the bundle file names

// On-disk file name of a bundle: its scrambled name followed by ".up".
std::string BundleFileName(std::string_view bundleName);

}  // namespace NUX::UTILS
