/*
 * Drives the packer from manifest text to bundle files on disk and loads the results back. The
 * small tests cover ParseManifest and the file naming; the fixture builds a throwaway asset
 * folder, runs PackBundles on it and opens the output through Load. The last test instead reads
 * the folder named by NUX_STREAMING_ASSETS_DIR, so the build must have packed its bundles first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/crypto/BundleKeys.h"
#include "core/crypto/BundleManifest.h"
#include "core/crypto/Encrypt.h"
#include "engine/services/AssetBundle.h"
#include "engine/services/AtomicFile.h"
#include "tools/packer/Manifest.h"
#include "tools/packer/Packer.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using NUX::UTILS::Encrypt;

// The input holds a comment, a blank line, one line ending in CRLF and one in LF, so two entries
// remain of four lines. The exact slot match also shows that the carriage return is dropped, since
// it would otherwise end up in the slot.
TEST(ManifestTest, ParsesLinesAndSkipsComments) {
    const ManifestRead read = ParseManifest(
        "# name\tkind\tbundle\tfile\tslot\n"
        "\n"
        "classic_00\tsprite\tcardpack01\tsprites/classic_00.png\tlistClassicCard[0]\r\n"
        "scenes/Menu.scene\tscene\tmainmenu\t-\t-\n");
    ASSERT_TRUE(read.error.empty()) << read.error;
    ASSERT_EQ(read.lines.size(), 2u);
    EXPECT_EQ(read.lines[0].name, "classic_00");
    EXPECT_EQ(read.lines[0].slot, "listClassicCard[0]");
    EXPECT_EQ(read.lines[1].kind, "scene");
}

TEST(ManifestTest, MalformedLinesNameTheirNumber) {
    const char* bad[] = {
        "a\tsprite\tgameplay\tf.png\n",                            // four fields
        "ok\tsprite\tgameplay\tf\t-\n\tsprite\tgameplay\tf\t-\n",  // empty name on line 2
        "a\tsprite\tgameplay\tf\t-\textra\n",                      // six fields
    };
    for (const char* text : bad) {
        const ManifestRead read = ParseManifest(text);
        EXPECT_FALSE(read.error.empty()) << text;
        // One bad line discards the whole read: the second sample starts with a well-formed line,
        // yet no lines may come back.
        EXPECT_TRUE(read.lines.empty());
    }
    // Line numbers count from 1, and the empty name sits on the second line of this sample.
    EXPECT_NE(ParseManifest(bad[1]).error.find("line 2"), std::string::npos);
}

// Unscrambles and loads one packed bundle file.
engine::Result<engine::AssetBundle> Load(const fs::path& file) {
    // This has to come first, because DecryptFile is given no pass phrase of its own.
    Encrypt::Initialize(NUX::UTILS::BundlePassPhrase(), "");
    std::string error;
    Encrypt::Bytes bytes = Encrypt::DecryptFile(file, &error);
    // Empty output is taken as the sign of failure, with `error` carrying the reason into the
    // result.
    if (bytes.empty()) {
        return engine::Result<engine::AssetBundle>::Failure("cannot read " + file.string() + ": " +
                                                            error);
    }
    return engine::AssetBundle::LoadFromMemory(std::move(bytes));
}

// Gives each test a fresh asset folder with three small files in it. Their contents are short
// texts instead of real PNGs, which lets a test compare a packed entry with exactly what was
// written.
class PackMiniSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ =
            fs::temp_directory_path() /
            ("packer_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left this folder behind, and its old output
        // could satisfy the exists checks. Removing a path that does not exist is no error.
        fs::remove_all(root_);
        fs::create_directories(root_ / "assets" / "sprites");
        Write("sprites/a.png", "picture-a");
        Write("sprites/b.png", "picture-b");
        Write("sprites/startup.png", "startup");
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const std::string& relative, const std::string& contents) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // PackBundles reads it. The target folder must already exist, since ofstream creates no
        // directories.
        std::ofstream(root_ / "assets" / relative, std::ios::binary) << contents;
    }
    // Opening the stream truncates the file, so a second call replaces the manifest;
    // ErrorsSayWhatIsWrong relies on this to reuse one folder for its cases.
    void Manifest(const std::string& text) { Write("manifest.txt", text); }

    fs::path root_;
};

TEST_F(PackMiniSetTest, WritesFiveScrambledBundlesAndTheLooseFiles) {
    Write("sprites/icon_48.png", "icon");
    Manifest(
        "a\tsprite\tcardpack01\tsprites/a.png\t-\n"
        "b\tsprite\tgameplay\tsprites/b.png\t-\n"
        "scenes/GamePlay.scene\tscene\tgameplay\t-\t-\n"
        "startup\tsprite\tloose\tsprites/startup.png\t-\n"
        "icon_48\tsprite\tdesktop\tsprites/icon_48.png\t-\n");
    const PackResult result = PackBundles(root_ / "assets", root_ / "out");
    ASSERT_TRUE(result.error.empty()) << result.error;
    // Five bundles, bundles.manifest and startup.png make seven; the desktop icon is not counted.
    EXPECT_EQ(result.written.size(), 7u);
    EXPECT_TRUE(fs::exists(root_ / "out" / "startup.png"));
    // Desktop files stay in the forge's folder: they are not game data.
    EXPECT_FALSE(fs::exists(root_ / "out" / "icon_48.png"));

    // The manifest above puts entries into two bundles, yet each name must give a file that loads,
    // so a bundle without entries is written too.
    for (const std::string& name : kBundleNames) {
        const fs::path file = root_ / "out" / NUX::UTILS::BundleFileName(name);
        ASSERT_TRUE(fs::exists(file)) << name;
        // Scrambled: the raw file is not a loadable bundle.
        std::ifstream raw(file, std::ios::binary);
        std::vector<std::uint8_t> rawBytes((std::istreambuf_iterator<char>(raw)), {});
        EXPECT_FALSE(engine::AssetBundle::LoadFromMemory(rawBytes).ok()) << name;
        EXPECT_TRUE(Load(file).ok()) << name << ": " << Load(file).error();
    }
    // The manifest lists each bundle file as written, and nothing else.
    std::string text;
    ASSERT_TRUE(engine::ReadWholeFile(root_ / "out" / "bundles.manifest", &text));
    std::string error;
    const auto manifest = NUX::UTILS::BundleManifest::Parse(text, &error);
    ASSERT_TRUE(manifest) << error;
    // An equal count, together with a match for each name in the loop below, leaves no room for an
    // extra entry.
    ASSERT_EQ(manifest->entries.size(), kBundleNames.size());
    for (const std::string& name : kBundleNames) {
        const std::string file = NUX::UTILS::BundleFileName(name);
        std::string bytes;
        ASSERT_TRUE(engine::ReadWholeFile(root_ / "out" / file, &bytes));
        const std::vector<std::uint8_t> onDisk(bytes.begin(), bytes.end());
        // The comparison uses the scrambled bytes as they lie on disk, not the decrypted bundle.
        EXPECT_EQ(manifest->Mismatch(file, onDisk), std::nullopt) << name;
    }
    EXPECT_EQ(manifest->Find("startup.png"), nullptr);

    const auto gameplay = Load(root_ / "out" / NUX::UTILS::BundleFileName("gameplay"));
    ASSERT_TRUE(gameplay.ok());
    EXPECT_EQ(gameplay->GetAllScenePaths(), std::vector<std::string>{"scenes/GamePlay.scene"});
    ASSERT_NE(gameplay->Find("b"), nullptr);
    EXPECT_EQ(gameplay->Find("b")->Text(), "picture-b");
    // "a" was assigned to cardpack01, so finding it here would mean that entries spill from one
    // bundle into another.
    EXPECT_EQ(gameplay->Find("a"), nullptr);
}

TEST_F(PackMiniSetTest, ErrorsSayWhatIsWrong) {
    struct Case {
        const char* manifest;
        const char* message;
    };
    // Each case breaks one thing and is matched by a fragment of the message, so the wording
    // around it may change. The last one has no tabs at all: it fails while parsing, and
    // PackBundles has to pass that error on with its line number.
    const Case cases[] = {
        {"a\tsprite\tnowhere\tsprites/a.png\t-\n", "unknown bundle"},
        {"a\tpicture\tgameplay\tsprites/a.png\t-\n", "unknown kind"},
        {"a\tsprite\tgameplay\tsprites/missing.png\t-\n", "cannot read"},
        {"a\tsprite\tgameplay\tsprites/a.png\t-\na\tsprite\tgameplay\tsprites/b.png\t-\n",
         "repeated"},
        {"broken line\n", "manifest line 1"},
    };
    for (const Case& c : cases) {
        Manifest(c.manifest);
        const PackResult result = PackBundles(root_ / "assets", root_ / "out");
        EXPECT_NE(result.error.find(c.message), std::string::npos)
            << c.manifest << " -> " << result.error;
    }
    // Done after the loop because each call to Manifest would create the file again.
    fs::remove(root_ / "assets" / "manifest.txt");
    EXPECT_NE(PackBundles(root_ / "assets", root_ / "out").error.find("manifest.txt"),
              std::string::npos);
}

TEST(BundleFileNameTest, IsTheScrambledNameWithUpSuffix) {
    for (const std::string& name : kBundleNames) {
        const std::string file = NUX::UTILS::BundleFileName(name);
        EXPECT_EQ(file, Encrypt::EncryptName(NUX::UTILS::NamePassPhrase(), name) + ".up");
        // Two hex digits per character of the name and three for ".up": "gameplay" has 8
        // characters and gives 19. The check below then expects the first non-hex character, the
        // dot, at index 16.
        EXPECT_EQ(file.size(), 2 * name.size() + 3);
        EXPECT_EQ(file.find_first_not_of("0123456789abcdef"), 2 * name.size());
    }
}

// The bundles the build packed from the real forge output.
TEST(BuiltBundlesTest, HoldEverythingTheScenesLookUp) {
    const fs::path dir = NUX_STREAMING_ASSETS_DIR;
    // What one bundle must hold. `scenes` is compared as a whole, so an empty list demands a
    // bundle without scenes; `names` is a minimum, and further assets do not fail the test.
    struct Expect {
        const char* bundle;
        std::vector<std::string> scenes;
        std::vector<std::string> names;
    };
    std::vector<std::string> classic, big, labels;
    // The index is padded to two digits, giving classic_00 to classic_51 and the same range for
    // big; the next loop gives rank_00 to rank_26.
    for (int i = 0; i < 52; ++i) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "classic_%02d", i);
        classic.push_back(buf);
        std::snprintf(buf, sizeof buf, "big_%02d", i);
        big.push_back(buf);
    }
    for (int i = 0; i < 27; ++i) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "rank_%02d", i);
        labels.push_back(buf);
    }
    // With the four backs, cardpack01 must hold 56 names.
    classic.insert(classic.end(), {"cardback_0", "cardback_1", "cardback_2", "cardback_3"});
    labels.insert(labels.end(), {"background_0", "background_3", "confirm_wrong", "confirm_right",
                                 "win", "lose"});
    const Expect expects[] = {
        {"cardpack01", {}, classic},
        {"cardpack02", {}, big},
        {"mainmenu", {"scenes/Menu.scene"}, {"menu_background", "reward_available", "light_ray"}},
        {"gameplay", {"scenes/GamePlay.scene"}, labels},
        {"dupplicate",
         {},
         {"avatar_00", "avatar_11", "sound_on", "sound_off", "chip", "promotion",
          "promotion_banner", "DejaVuSans", "sfx_click", "sfx_deal", "sfx_drop", "sfx_win",
          "sfx_lose", "music_loop", "help_howtoplay", "help_showdown", "help_scoring"}},
    };
    for (const Expect& e : expects) {
        const auto bundle = Load(dir / NUX::UTILS::BundleFileName(e.bundle));
        // An ASSERT, because the lookups below need a loaded bundle.
        ASSERT_TRUE(bundle.ok()) << e.bundle << ": " << bundle.error();
        EXPECT_EQ(bundle->GetAllScenePaths(), e.scenes) << e.bundle;
        for (const std::string& name : e.names) {
            EXPECT_NE(bundle->Find(name), nullptr) << e.bundle << " lacks " << name;
        }
    }
    EXPECT_TRUE(fs::exists(dir / "startup.png"));
}

}  // namespace
}  // namespace packer
