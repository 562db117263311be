#include "core/web/FileUtils.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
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
        {"side over the limit", PngSample(Picture::kMaxSide + 1, 1)},
        {"area over the limit",
         PngSample(Picture::kMaxSide, Picture::kMaxPixels / Picture::kMaxSide + 1)},
        {"too many bytes",
         [&] {
             auto bytes = good;
             bytes.resize(Picture::kMaxBytes + 1);
             return bytes;
         }()},
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(Picture::FromPng(c.bytes)) << c.what;
    }
    EXPECT_TRUE(
        Picture::FromPng(PngSample(Picture::kMaxSide, Picture::kMaxPixels / Picture::kMaxSide)));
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

TEST_F(FileUtilsTest, OnlyRegularFilesWithinTheCapAreLoaded) {
    const auto fifo = temp.path() / "fifo.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto toZero = temp.path() / "zero.png";
    std::filesystem::create_symlink("/dev/zero", toZero);
    const auto big = temp.path() / "big.png";
    auto bytes = PngSample(4, 4);
    bytes.resize(Picture::kMaxBytes + 1);
    std::ofstream(big, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    for (const auto& path : {fifo, toZero, big}) {
        EXPECT_FALSE(FileUtils::LoadImage(path)) << path;
    }
}

TEST_F(FileUtilsTest, TrimmingRemovesTheOldestPicturesUntilTheRestFit) {
    const auto now = std::filesystem::file_time_type::clock::now();
    // name, size, age in minutes
    const struct {
        const char* name;
        std::size_t size;
        int age;
        bool kept;
    } files[] = {
        {"oldest.png", 400, 50, false},
        {"old.png.part", 300, 40, false},  // a piece of an interrupted write
        {"kept.png", 500, 30, true},       // old, but the one just saved
        {"middle.png", 200, 20, true},
        {"newest.png", 300, 10, true},
        {"notes.txt", 5000, 60, true},  // not a picture: not the cache's
    };
    for (const auto& f : files) {
        const auto path = temp.path() / f.name;
        std::ofstream(path) << std::string(f.size, 'x');
        std::filesystem::last_write_time(path, now - std::chrono::minutes(f.age));
    }
    std::filesystem::create_directory(temp.path() / "folder.png");

    EXPECT_EQ(FileUtils::TrimCache(temp.path(), 1000, temp.path() / "kept.png"), 2);
    for (const auto& f : files) {
        EXPECT_EQ(std::filesystem::exists(temp.path() / f.name), f.kept) << f.name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "folder.png"));
    EXPECT_EQ(FileUtils::TrimCache(temp.path(), 1000), 0);  // already within the cap
    EXPECT_EQ(FileUtils::TrimCache(temp.path() / "missing", 0), 0);
}

TEST_F(FileUtilsTest, AnUnwritableFolderIsIgnored) {
    std::ofstream(temp.path() / "blocker") << "a file where the folder should be";
    auto picture = Picture::FromPng(PngSample(1, 1));
    EXPECT_TRUE(FileUtils::SaveImage(temp.path() / "blocker" / "g.png", picture));
    EXPECT_FALSE(FileUtils::LoadImage(temp.path() / "blocker" / "g.png"));
}

}  // namespace
}  // namespace NUX::CORE
