/*
 * Checks which bytes count as a picture and how the picture cache on disk behaves.
 * Picture::FromPng is the gate: it looks at the header, checksum and size limits, and returns
 * nothing for bad input. FileUtils saves, loads and trims files in a cache folder. A missing, odd
 * or oversized file is treated as no picture, and links are not followed. The tests work in a
 * temporary folder, with small pictures from PngSample.
 */
#include "core/web/FileUtils.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>

#include "base/RegularFile.h"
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

    // Changes one byte of a good copy. Offset 1 is in the signature, 12 is the first letter of
    // IHDR, and 24 is the bit depth, where 9 replaces 8 and the stored CRC no longer matches.
    auto corrupt = [&](std::size_t at, std::uint8_t value) {
        auto bytes = good;
        bytes[at] = value;
        return bytes;
    };
    // PngSample computes a matching CRC for the wrong sizes, so those cases are refused for the
    // size alone. The area case is one row more than fits at full width.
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
             // The extra bytes come after a complete picture, so only the total length is wrong.
             bytes.resize(Picture::kMaxBytes + 1);
             return bytes;
         }()},
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(Picture::FromPng(c.bytes)) << c.what;
    }
    // The limits are inclusive: the widest picture with as many rows as fit is accepted.
    EXPECT_TRUE(
        Picture::FromPng(PngSample(Picture::kMaxSide, Picture::kMaxPixels / Picture::kMaxSide)));
}

class FileUtilsTest : public ::testing::Test {
  protected:
    // A good picture file outside the cache.
    std::filesystem::path PngFile() {
        const auto path = temp.path() / "good.png";
        const auto bytes = PngSample(3, 3);
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    engine::testing::TempFolder temp;
};

TEST_F(FileUtilsTest, SavedPictureLoadsBackAndCreatesTheFolder) {
    const auto path = temp.path() / "promote-res" / "g.png";
    auto picture = Picture::FromPng(PngSample(3, 4));
    EXPECT_TRUE(FileUtils::SaveImage(path, picture));
    auto loaded = FileUtils::LoadImage(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->png, picture->png);
    // No partly written file may stay behind after a successful save.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));

    auto other = Picture::FromPng(PngSample(5, 6, 1));
    EXPECT_TRUE(FileUtils::SaveImage(path, other));  // replaces
    EXPECT_EQ(FileUtils::LoadImage(path)->width, 5u);
}

TEST_F(FileUtilsTest, MissingOrBadFilesCountAsNoPicture) {
    // Without a picture SaveImage returns false and creates no file.
    EXPECT_FALSE(FileUtils::SaveImage(temp.path() / "x.png", nullptr));
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "x.png"));
    EXPECT_FALSE(FileUtils::LoadImage(temp.path() / "none" / "g.png"));
    EXPECT_FALSE(FileUtils::LoadImage(temp.path() / "g.png"));
    std::ofstream(temp.path() / "junk.png") << "not a picture";
    EXPECT_FALSE(FileUtils::LoadImage(temp.path() / "junk.png"));
    std::filesystem::create_directory(temp.path() / "dir.png");
    EXPECT_FALSE(FileUtils::LoadImage(temp.path() / "dir.png"));
}

// Reading these carelessly would hang or use up memory: opening a pipe with no writer blocks,
// /dev/zero never ends, and the last file is one byte over the cap.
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
        // Ages are set by hand, because files written moments apart would have nearly equal times.
        std::filesystem::last_write_time(path, now - std::chrono::minutes(f.age));
    }
    std::filesystem::create_directory(temp.path() / "folder.png");

    // The pictures and the .part piece add up to 1700 bytes. Removing the oldest leaves 1300 and
    // removing the piece leaves 1000, which fits, so two files go. The 5000 bytes of notes.txt are
    // not counted.
    EXPECT_EQ(FileUtils::TrimCache(temp.path(), 1000, temp.path() / "kept.png"), 2);
    for (const auto& f : files) {
        EXPECT_EQ(std::filesystem::exists(temp.path() / f.name), f.kept) << f.name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "folder.png"));
    EXPECT_EQ(FileUtils::TrimCache(temp.path(), 1000), 0);  // already within the cap
    EXPECT_EQ(FileUtils::TrimCache(temp.path() / "missing", 0), 0);
}

// A regular file stands in the path, so the folders below it cannot be created. SaveImage still
// returns true: the result says that there was a picture to save, not that it reached the disk.
TEST_F(FileUtilsTest, AFolderThatCannotBeMadeIsIgnored) {
    std::ofstream(temp.path() / "blocker") << "a file where the data folder should be";
    const auto path = temp.path() / "blocker" / "promote-res" / "g.png";
    auto picture = Picture::FromPng(PngSample(1, 1));
    EXPECT_TRUE(FileUtils::SaveImage(path, picture));
    EXPECT_FALSE(FileUtils::LoadImage(path));
    EXPECT_EQ(FileUtils::TrimCache(path.parent_path(), 0), 0);
}

// The cache once trimmed the folder a link in its place led to. What stands
// where the folder should be is moved aside, untouched, and a fresh folder
// takes its place; links inside it are never followed.
TEST_F(FileUtilsTest, TheCacheIsAFolderOfItsOwnAndFollowsNoLink) {
    const auto outside = temp.path() / "photos";
    std::filesystem::create_directory(outside);
    // With a cap of 0, trimming through the link would delete all 40 of these.
    for (int i = 0; i < 40; ++i) {
        std::ofstream(outside / ("p" + std::to_string(i) + ".png")) << std::string(1000, 'x');
    }
    const auto data = temp.path() / "data";
    std::filesystem::create_directory(data);
    const auto folder = data / "promote-res";
    const auto picture = Picture::FromPng(PngSample(2, 2));
    // Lists what was moved out of the folder's place, recognised by the prefix of its new name.
    const auto movedAside = [&] {
        std::vector<std::filesystem::path> moved;
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            if (entry.path().filename().string().starts_with("promote-res.moved-")) {
                moved.push_back(entry.path());
            }
        }
        return moved;
    };

    std::filesystem::create_directory_symlink(outside, folder);
    EXPECT_EQ(FileUtils::TrimCache(folder, 0), 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside), {}), 40);
    // symlink_status looks at the entry itself, so this holds only for a real folder and not for a
    // link to one.
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::symlink_status(folder)));
    ASSERT_EQ(movedAside().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_symlink(movedAside()[0]));

    // This removes only an empty folder, which the fresh one still is.
    std::filesystem::remove(folder);
    std::ofstream(folder) << "a file in the folder's place";
    EXPECT_TRUE(FileUtils::SaveImage(folder / "g.png", picture));
    ASSERT_TRUE(FileUtils::LoadImage(folder / "g.png"));
    // The earlier link is still there, so the second item moved aside must have got a name of its
    // own.
    EXPECT_EQ(movedAside().size(), 2u);

    // Inside the folder: a link is read through never, and replaced, not written through.
    const auto target = outside / "p0.png";
    std::filesystem::create_symlink(target, folder / "linked.png");
    // Leads to a valid picture, so the refusal below is due to the link and not to the content.
    std::filesystem::create_symlink(PngFile(), folder / "good-link.png");
    EXPECT_FALSE(FileUtils::LoadImage(folder / "good-link.png"));
    // The link is replaced by a regular file, and the picture it pointed to keeps its 1000 bytes.
    EXPECT_TRUE(FileUtils::SaveImage(folder / "linked.png", picture));
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "linked.png"));
    std::string text;
    ASSERT_TRUE(ReadRegularFile(target, 2000, &text));
    EXPECT_EQ(text, std::string(1000, 'x'));
    // g.png and the former link linked.png are regular files by now, so a cap of 0 removes both.
    EXPECT_EQ(FileUtils::TrimCache(folder, 0), 2) << "the two pictures, not the link";
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "good-link.png"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside), {}), 40);
}

}  // namespace
}  // namespace NUX::CORE
