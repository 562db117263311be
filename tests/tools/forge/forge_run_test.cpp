/*
 * Runs the whole forge on a tiny asset list in a scratch folder and judges it by the returned
 * result and the files on disk. The fixture picks and clears the folder before each test and
 * deletes it afterwards. Successful runs must write the expected files and repeat them byte for
 * byte; failed runs must give an error and leave no manifest.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "tools/forge/Forge.h"
#include "tools/forge/Style.h"

namespace forge {
namespace {

namespace fs = std::filesystem;

// A throw-away folder under the system temp dir, one per process and test so
// parallel runs never share it, removed afterwards.
class ForgeRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("forge_run_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears leftovers from an earlier process with the same id. The folder is not created
        // here, so RunForge has to make its own output folders.
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // One picture, one sound and one text, so each counter in the result should be 1. The dot sets
    // neither kind nor bundle; its manifest row, "sprite" and "dupplicate", therefore relies on
    // the defaults of Asset.
    static std::vector<Asset> Small() {
        std::vector<Asset> assets;
        Asset dot;
        dot.name = "dot";
        dot.file = "sprites/dot.png";
        dot.picture = {8, 8, [](cairo_t* cr) {
                           SetColor(cr, palette::kRed);
                           cairo_paint(cr);
                       }};
        assets.push_back(dot);
        Asset beep;
        beep.name = "beep";
        beep.kind = Kind::Sound;
        beep.file = "sounds/beep.wav";
        beep.sound = [] { return Sound{8000, {0, 100, 0}}; };
        assets.push_back(beep);
        Asset note;
        note.name = "note";
        note.kind = Kind::Text;
        note.file = "texts/note.txt";
        note.source = "hello\n";
        assets.push_back(note);
        return assets;
    }

    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
};

TEST_F(ForgeRunTest, WritesEveryFileTheSheetAndTheManifest) {
    const ForgeResult r = RunForge(Small(), dir_.string());
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.pictures, 1);
    EXPECT_EQ(r.sounds, 1);
    EXPECT_EQ(r.texts, 1);
    for (const char* f : {"sprites/dot.png", "sounds/beep.wav", "texts/note.txt",
                          "contact_sheet.png", "manifest.txt"}) {
        EXPECT_TRUE(fs::exists(dir_ / f)) << f;
    }
    EXPECT_EQ(Read(dir_ / "texts/note.txt"), "hello\n");
    // Matches the first four tab-separated columns only, leaving the last one open.
    EXPECT_NE(Read(dir_ / "manifest.txt").find("dot\tsprite\tdupplicate\tsprites/dot.png"),
              std::string::npos);
}

TEST_F(ForgeRunTest, TwoRunsGiveTheSameBytes) {
    ASSERT_TRUE(RunForge(Small(), (dir_ / "a").string()).ok);
    ASSERT_TRUE(RunForge(Small(), (dir_ / "b").string()).ok);
    for (const char* f :
         {"sprites/dot.png", "sounds/beep.wav", "contact_sheet.png", "manifest.txt"}) {
        EXPECT_EQ(Read(dir_ / "a" / f), Read(dir_ / "b" / f)) << f;
    }
}

// A folder that cannot be created is a reported failure, and leaves no
// manifest behind that would pass for a finished run.
TEST_F(ForgeRunTest, UnwritableFolderFailsWithoutAManifest) {
    fs::create_directories(dir_);
    // The temporary stream closes at the end of this statement, so the file exists before the
    // forge runs. A plain file as parent makes folder creation fail whatever the user's
    // permissions.
    std::ofstream(dir_ / "blocker") << "a file where a folder should be";
    const fs::path out = dir_ / "blocker" / "assets";
    const ForgeResult r = RunForge(Small(), out.string());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_FALSE(fs::exists(out / "manifest.txt"));
}

TEST_F(ForgeRunTest, MissingFontIsReported) {
    std::vector<Asset> assets;
    Asset font;
    font.name = "Nothing";
    font.kind = Kind::Font;
    font.file = "fonts/Nothing.ttf";
    font.source = (dir_ / "no-such-font.ttf").string();
    assets.push_back(font);
    const ForgeResult r = RunForge(assets, (dir_ / "out").string());
    EXPECT_FALSE(r.ok);
    // The message has to name the font file that could not be found, not just report a failure.
    EXPECT_NE(r.error.find("no-such-font.ttf"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "out" / "manifest.txt"));
}

}  // namespace
}  // namespace forge
