/*
 * Checks the scrambling of bundle contents and of bundle names. Contents are XORed with a key:
 * every byte as far as the key reaches, then only some positions of the tail, chosen by the data's
 * length. The same call therefore scrambles and restores. The key used by default is static state
 * set by Initialize, so the fixture sets it before each test. Names are XORed one UTF-16 unit at a
 * time and written as hex.
 */
#include "core/crypto/Encrypt.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <string>

#include "core/crypto/BuildKeys.h"
#include "tests/engine/services/TempFolder.h"

namespace NUX::UTILS {
namespace {

using Bytes = Encrypt::Bytes;

Bytes Pattern(std::size_t n) {
    Bytes data(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The cast keeps the low 8 bits: 11, 48, 85 and so on. As 37 is odd, the sequence repeats
        // only after 256 bytes, so a shifted or misplaced byte shows up.
        data[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    return data;
}

// Installs the build's bundle phrase, as start-up does.
class EncryptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string phrase =
            std::string(BuildKeys::kDataPart1) + std::string(BuildKeys::kDataPart2);
        Encrypt::Initialize(phrase, "");
    }
    // The key is static and outlives the fixture, so it is replaced after each test.
    void TearDown() override { Encrypt::Initialize("", ""); }

    std::filesystem::path TempFile(const std::string& name) {
        return std::filesystem::temp_directory_path() /
               ("nux_encrypt_" + std::to_string(::getpid()) + "_" + name);
    }
};

TEST_F(EncryptTest, BuildPhrasesHaveTheBundleLengths) {
    EXPECT_EQ(BuildKeys::kDataPart1.size(), 30u);
    EXPECT_EQ(BuildKeys::kDataPart2.size(), 32u);
    EXPECT_EQ(BuildKeys::kNamePart1.size(), 30u);
    EXPECT_EQ(BuildKeys::kNamePart2.size(), 32u);
}

TEST_F(EncryptTest, KeyIsUtf16LittleEndianOfThePhrase) {
    // 62 characters of two bytes each make 124. They are ASCII, so the high byte, at each odd
    // position, is 0.
    ASSERT_EQ(Encrypt::KeyDecryptFile.size(), 124u);
    EXPECT_EQ(Encrypt::KeyDecryptFile[0], static_cast<std::uint8_t>(BuildKeys::kDataPart1[0]));
    for (std::size_t i = 1; i < 124; i += 2) {
        EXPECT_EQ(Encrypt::KeyDecryptFile[i], 0) << i;
    }
    EXPECT_TRUE(Encrypt::KeyDecryptMiniFile.empty());
    EXPECT_EQ(Encrypt::Utf16LeBytes("\xE2\x82\xAC"), (Bytes{0xAC, 0x20}));  // euro sign
}

TEST_F(EncryptTest, TransformIsItsOwnInverse) {
    // The lengths lie on both sides of the 124-byte key, where the full scrambling ends and the
    // sparse tail begins.
    for (std::size_t n : {0u, 1u, 123u, 124u, 125u, 200u, 4096u, 10007u}) {
        const Bytes original = Pattern(n);
        const Bytes once = Encrypt::DecryptBytes(original);
        EXPECT_EQ(Encrypt::DecryptBytes(once), original) << n;
        if (n > 0) {
            EXPECT_NE(once, original) << n;
        }
    }
}

TEST_F(EncryptTest, ShortInputIsScrambledInEveryByteWithNoTail) {
    // With zero data and an all-0xFF key, each byte that is touched turns to 0xFF and the others
    // stay 0. The installed key could not show this, as its zero bytes leave data unchanged.
    const Bytes key(124, 0xFF);
    for (std::size_t n : {1u, 7u, 50u, 124u}) {
        const Bytes out = Encrypt::DecryptBytes(Bytes(n, 0), key);
        EXPECT_EQ(out, Bytes(n, 0xFF)) << n;
    }
}

TEST_F(EncryptTest, TailOf200BytesVisitsTheExpectedPositions) {
    const Bytes key(124, 0xFF);
    const Bytes out = Encrypt::DecryptBytes(Bytes(200, 0), key);
    // From Reference's steps: 200 % 7 = 4, so the step after 124 is 5, to 129. Then c = 4 + 129 %
    // 5 = 8 and the step is 9, to 138. At 191 c is 15, wraps to 0, and the next position is 192.
    const std::set<std::size_t> visited = {124, 129, 138, 150, 162, 176, 191, 192, 195, 198};
    for (std::size_t i = 0; i < 200; ++i) {
        const bool scrambled = i < 124 || visited.count(i) > 0;
        EXPECT_EQ(out[i], scrambled ? 0xFF : 0x00) << "position " << i;
    }
}

// The scrambling as first written, one division per step: the stored
// bundles were made with it.
Bytes Reference(Bytes data, const Bytes& key) {
    // The key must not be empty when there is data, because the tail takes b % key.size().
    std::size_t b = 0;
    for (; b < data.size() && b < key.size(); ++b) {
        data[b] ^= key[b];
    }
    // The first step depends on the length alone and not on the content, so a second pass visits
    // the same positions and undoes the first.
    std::size_t c = data.size() % 7;
    while (b < data.size()) {
        data[b] ^= key[b % key.size()];
        // The wrap comes before the step, which keeps each step between 1 and 15; b always grows
        // and the loop ends.
        c %= 15;
        b += c + 1;
        c += b % 5;
    }
    return data;
}

TEST_F(EncryptTest, TheTailFollowsTheFirstScramblingForAnyLengthAndKey) {
    // Keys shorter than 124 bytes start the tail earlier and make the key index wrap more often.
    for (std::size_t keyLength : {1u, 3u, 16u, 124u}) {
        Bytes key(keyLength);
        for (std::size_t i = 0; i < keyLength; ++i) {
            key[i] = static_cast<std::uint8_t>(31 * i + 7);
        }
        for (std::size_t n : {0u, 1u, 2u, 123u, 124u, 125u, 1000u, 4099u}) {
            EXPECT_EQ(Encrypt::DecryptBytes(Pattern(n), key), Reference(Pattern(n), key))
                << "key " << keyLength << ", " << n << " bytes";
        }
    }
}

TEST_F(EncryptTest, EmptyKeyLeavesBytesAlone) {
    EXPECT_EQ(Encrypt::DecryptBytes(Pattern(300), Bytes{}), Pattern(300));
}

TEST_F(EncryptTest, FileRoundTrip) {
    const auto path = TempFile("bundle.up");
    const Bytes original = Pattern(777);
    {
        // DecryptBytes serves as the scrambler here, being its own inverse.
        const Bytes scrambled = Encrypt::DecryptBytes(original);
        // The inner scope closes the stream before DecryptFile opens the path; otherwise some
        // bytes could still be in its buffer.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(scrambled.data()),
                  static_cast<std::streamsize>(scrambled.size()));
    }
    std::string error = "stale";
    EXPECT_EQ(Encrypt::DecryptFile(path, &error), original);
    EXPECT_TRUE(error.empty());
    std::filesystem::remove(path);
}

TEST_F(EncryptTest, MissingFileGivesEmptyBytesAndAReason) {
    const auto path = TempFile("missing.up");
    std::string error;
    // Empty bytes are the sign of failure, and the reason goes to the error string, which a caller
    // may leave out.
    EXPECT_TRUE(Encrypt::DecryptFile(path, &error).empty());
    EXPECT_NE(error.find("missing.up"), std::string::npos) << error;
    EXPECT_TRUE(Encrypt::DecryptFile(path).empty());
}

// A folder once threw std::bad_alloc out of DecryptFile, and a FIFO blocked it.
TEST_F(EncryptTest, OnlyRegularFilesWithinTheCapAreRead) {
    engine::testing::TempFolder temp;
    const auto fifo = temp.path() / "fifo.up";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto toZero = temp.path() / "zero.up";
    std::filesystem::create_symlink("/dev/zero", toZero);
    const auto huge = temp.path() / "huge.up";
    std::ofstream(huge).close();
    std::filesystem::resize_file(huge, Encrypt::kMaxFileBytes + 1);  // sparse: nothing written

    for (const auto& path : {temp.path(), fifo, toZero, huge}) {
        SCOPED_TRACE(path.string());
        std::string error;
        EXPECT_TRUE(Encrypt::DecryptFile(path, &error).empty());
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    }
}

struct NameCase {
    const char* key;
    const char* data;
    const char* expected;
};

TEST(EncryptName, ScramblesUnitByUnitInLowerCaseHex) {
    const NameCase cases[] = {
        {"x2", "AB", "3970"},
        {"app8", "KEY_HINT", "2a35296729393e6c"},
        {"anything", "", ""},
        {"", "AB", "4142"},
        {"A", "A", "00"},                  // zero keeps two digits
        {"x", "\xC3\xA9", "91"},           // e-acute 0xE9 ^ 0x78
        {"x", "\xE2\x82\xAC", "20d4"},     // euro 0x20AC ^ 0x78 needs four digits
        {"ab", "abcabc", "000002030301"},  // key repeats
    };
    for (const auto& c : cases) {
        // For "AB" with key "x2": 0x41 ^ 0x78 = 0x39 and 0x42 ^ 0x32 = 0x70, giving "3970". The
        // key starts again when the name is longer.
        EXPECT_EQ(Encrypt::EncryptName(c.key, c.data), c.expected) << c.key << " / " << c.data;
    }
}

TEST(EncryptName, AsciiNamesGiveTwiceTheLength) {
    const std::string key = std::string(BuildKeys::kNamePart1) + std::string(BuildKeys::kNamePart2);
    for (const char* name : {"cardpack01", "cardpack02", "mainmenu", "gameplay", "dupplicate"}) {
        const std::string scrambled = Encrypt::EncryptName(key, name);
        EXPECT_EQ(scrambled.size(), 2 * std::string(name).size()) << name;
        EXPECT_EQ(scrambled.find_first_not_of("0123456789abcdef"), std::string::npos) << scrambled;
    }
}

}  // namespace
}  // namespace NUX::UTILS
