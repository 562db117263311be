/*
 * Checks the phrases behind the bundles and the file names derived from the bundle names.
 */
#include "core/crypto/BundleKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/crypto/Encrypt.h"

namespace NUX::UTILS {
namespace {

TEST(BundleKeys, PhrasesAreSixtyTwoCharacters) {
    EXPECT_EQ(BundlePassPhrase().size(), 62u);
    EXPECT_EQ(NamePassPhrase().size(), 62u);
}

TEST(BundleKeys, FileNamesAreScrambledHexWithTheBundleSuffix) {
    std::set<std::string> seen;
    for (const char* name : {"cardpack01", "cardpack02", "mainmenu", "gameplay", "dupplicate"}) {
        const std::string file = BundleFileName(name);
        EXPECT_EQ(file, Encrypt::EncryptName(NamePassPhrase(), name) + ".up");
        // Each ASCII character gives two hex digits and ".up" adds three: "mainmenu" has 8
        // characters, so its file name has 19.
        EXPECT_EQ(file.size(), 2 * std::string(name).size() + 3) << file;
        seen.insert(file);
    }
    EXPECT_EQ(seen.size(), 5u);
}

}  // namespace
}  // namespace NUX::UTILS
