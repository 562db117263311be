#pragma once

#include <array>
#include <string>
#include <string_view>

namespace NUX::UTILS {

// The game's five bundles, in the order start-up prepares their files (the
// packer writes the same five).
inline constexpr std::array<std::string_view, 5> kBundleNames = {
    "cardpack01", "cardpack02", "mainmenu", "gameplay", "dupplicate"};

// The build's two bundle pass phrases, whole; start-up and the packer must
// agree on them.
std::string BundlePassPhrase();  // scrambles the bundle contents
std::string NamePassPhrase();    // scrambles the bundle file names

// On-disk file name of a bundle: its scrambled name followed by ".up".
std::string BundleFileName(std::string_view bundleName);

}  // namespace NUX::UTILS
