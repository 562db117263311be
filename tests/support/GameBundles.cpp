/*
 * Decrypts the build's packed bundles and hands them to a runtime one by one in a fixed order, and
 * works out screenshot paths. The first failure ends the loading, and its text begins with the
 * name of the bundle.
 */
#include "tests/support/GameBundles.h"

#include <cstdlib>
#include <filesystem>

#include "core/crypto/BundleKeys.h"
#include "core/crypto/Encrypt.h"

namespace NUX::TARVIO::testing {

std::string LoadGameBundles(const AddBundleFn& add) {
    const std::filesystem::path dir = NUX_STREAMING_ASSETS_DIR;
    // Comes before the loop, because the DecryptFile calls are given no key of their own.
    UTILS::Encrypt::Initialize(UTILS::BundlePassPhrase(), "");
    for (const char* bundle : {"cardpack01", "cardpack02", "mainmenu", "gameplay", "dupplicate"}) {
        std::string error;
        auto bytes = UTILS::Encrypt::DecryptFile(dir / UTILS::BundleFileName(bundle), &error);
        // No bytes counts as a failure, even if error stayed empty.
        if (bytes.empty()) {
            return std::string(bundle) + ": " + error;
        }
        auto added = add(std::move(bytes));
        if (!added.ok()) {
            return std::string(bundle) + ": " + added.error();
        }
    }
    return {};
}

std::string LoadGameBundles(engine::HeadlessRuntime& runtime) {
    return LoadGameBundles([&runtime](std::vector<std::uint8_t> bytes) {
        return runtime.AddBundle(std::move(bytes));
    });
}

std::string ShotPath(const std::string& name) {
    const char* dir = std::getenv("NUX_SHOT_DIR");
    // A variable set to nothing counts as unset.
    if (dir == nullptr || *dir == '\0') {
        return {};
    }
    return (std::filesystem::path(dir) / (name + ".png")).string();
}

}  // namespace NUX::TARVIO::testing
