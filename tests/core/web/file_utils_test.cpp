#include "core/web/FileUtils.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/web/Picture.h"
#include "tests/core/web/PngSample.h"
#include "tests/engine/services/TempFolder.h"

namespace NUX::CORE {
namespace {

using testing::PngSample;

TEST(Picture, AcceptsOnlyAWellFormedPngHeader) {
    auto good = PngSample(64, 32);
    auto picture = Picture::FromPng(good);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 64u);
    EXPECT_EQ(picture->height, 32u);
    EXPECT_EQ(picture->png, good);

    auto corrupt = [&](std::size_t at, std::uint8_t value) {
        auto bytes = good;
        bytes[at] = value;
        return bytes;
    };
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } bad[] = {
        {"empty", {}},
        {"html", {'<', 'h', 't', 'm', 'l', '>'}},
        {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + 20)},
        {"signature", corrupt(1, 'Q')},
        {"chunk type", corrupt(12, 'X')},
        {"header crc", corrupt(24, 9)},
        {"zero width", PngSample(0, 5)},
        {"huge", PngSample(100000, 5)},
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(Picture::FromPng(c.bytes)) << c.what;
    }
}

class FileUtilsTest : public ::testing::Test {
  protected:
    engine::testing::TempFolder temp;
};

TEST_F(FileUtilsTest, SavedPictureLoadsBackAndCreatesTheFolder) {
    const auto path = temp.path() / "promote-res" / "g.png";
    auto picture = Picture::FromPng(PngSample(3, 4));
    EXPECT_TRUE(FileUtils::SaveImage(path, picture));
    auto loaded = FileUtils::LoadImage(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->png, picture->png);
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));

    auto other = Picture::FromPng(PngSample(5, 6, 1));
    EXPECT_TRUE(FileUtils::SaveImage(path, other));  // replaces
    EXPECT_EQ(FileUtils::LoadImage(path)->width, 5u);
}

TEST_F(FileUtilsTest, MissingOrBadFilesCountAsNoPicture) {
    EXPECT_FALSE(FileUtils::SaveImage(temp.path() / "x.png", nullptr));
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "x.png"));
    EXPECT_FALSE(FileUtils::LoadImage(temp.path() / "none" / "g.png"));
    EXPECT_FALSE(FileUtils::LoadImage(temp.path() / "g.png"));
    std::ofstream(temp.path() / "junk.png") << "not a picture";
    EXPECT_FALSE(FileUtils::LoadImage(temp.path() / "junk.png"));
    std::filesystem::create_directory(temp.path() / "dir.png");
    EXPECT_FALSE(FileUtils::LoadImage(temp.path() / "dir.png"));
}

TEST_F(FileUtilsTest, AnUnwritableFolderIsIgnored) {
    std::ofstream(temp.path() / "blocker") << "a file where the folder should be";
    auto picture = Picture::FromPng(PngSample(1, 1));
    EXPECT_TRUE(FileUtils::SaveImage(temp.path() / "blocker" / "g.png", picture));
    EXPECT_FALSE(FileUtils::LoadImage(temp.path() / "blocker" / "g.png"));
}

}  // namespace
}  // namespace NUX::CORE
