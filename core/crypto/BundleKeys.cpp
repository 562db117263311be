/*
 * Joins each pass phrase from two build constants, first part before second, and uses the name
 * phrase to turn a bundle name into its on-disk name.
 */
#include "core/crypto/BundleKeys.h"

#include "core/crypto/BuildKeys.h"
#include "core/crypto/Encrypt.h"

namespace NUX::UTILS {

std::string BundlePassPhrase() {
    return std::string(BuildKeys::kDataPart1) + std::string(BuildKeys::kDataPart2);
}

std::string NamePassPhrase() {
    return std::string(BuildKeys::kNamePart1) + std::string(BuildKeys::kNamePart2);
}

std::string BundleFileName(std::string_view bundleName) {
    return Encrypt::EncryptName(NamePassPhrase(), bundleName) + ".up";
}

}  // namespace NUX::UTILS
