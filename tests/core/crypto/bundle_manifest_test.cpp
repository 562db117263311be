/*
 * Checks SHA-256 digests and the manifest that lists each bundle with its size and digest. A
 * manifest is formatted to text, parsed back, and then asked whether given bytes match an entry.
 * Mismatch returns nothing for a match and otherwise a reason; Parse returns nothing for bad text
 * and sets the error.
 */
#include "core/crypto/BundleManifest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/crypto/Sha256.h"

namespace NUX::UTILS {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Sha256, GivesTheStandardDigests) {
    EXPECT_EQ(Sha256Hex(Bytes("")),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex(Bytes("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(BundleManifest, TellsTheBuildsBytesFromAnyOther) {
    const std::vector<std::uint8_t> built = Bytes("the bundle as the build wrote it");
    BundleManifest manifest;
    // The entry holds file, size, digest, while the text line puts the digest first.
    manifest.entries.push_back({"aa.up", built.size(), Sha256Hex(built)});
    std::string error;
    const auto read = BundleManifest::Parse(manifest.Format(), &error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->entries.size(), 1u);
    EXPECT_EQ(read->Format(), manifest.Format());

    EXPECT_EQ(read->Mismatch("aa.up", built), std::nullopt);
    std::vector<std::uint8_t> zeroed = built;
    // One byte changes and the size does not, so only the digest can tell the two apart.
    zeroed[10] = 0;
    EXPECT_EQ(read->Mismatch("aa.up", zeroed),
              "its contents are not those the game was built with");
    // The digest differs here as well, but the size is what gets reported.
    EXPECT_EQ(read->Mismatch("aa.up", Bytes("cut")),
              "it holds 3 bytes where the game was built with " + std::to_string(built.size()));
    EXPECT_EQ(read->Mismatch("bb.up", built),
              "it is not in the game's list of its files (bundles.manifest)");
}

TEST(BundleManifest, RefusesWhatTheBuildDoesNotWrite) {
    const std::string digest(64, 'a');
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {digest + "  12\n", "line 1: not \"SHA-256 SIZE FILE\""},
        {"# comment\n\n" + std::string(63, 'a') + "  12  a.up\n",
         "line 3: not \"SHA-256 SIZE FILE\""},
        {std::string(64, 'A') + "  12  a.up\n", "line 1: not \"SHA-256 SIZE FILE\""},
        {digest + "  -1  a.up\n", "line 1: not \"SHA-256 SIZE FILE\""},
        {digest + "  99999999999999999999  a.up\n", "line 1: not \"SHA-256 SIZE FILE\""},
        {digest + "  12  ../a.up\n", "line 1: not \"SHA-256 SIZE FILE\""},
        {digest + "  12  a.up\n" + digest + "  13  a.up\n", "line 2: a.up is listed twice"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(BundleManifest::Parse(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
}  // namespace NUX::UTILS
