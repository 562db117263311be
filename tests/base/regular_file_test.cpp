/*
 * Reads files of many kinds through ReadRegularFile, into a string or a byte vector. Success fills
 * the output and clears the error; a refusal returns false with a message. What counts is the kind
 * of file the path leads to, so a link to a regular file is read and a link to a device is not.
 */
#include "base/RegularFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "tests/engine/services/TempFolder.h"

namespace NUX::CORE {
namespace {

class RegularFileTest : public ::testing::Test {
  protected:
    // Writing the same name again replaces the file. The stream is a temporary, closed at the end
    // of its statement, so the text is on file before the path is returned.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto path = temp.path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    engine::testing::TempFolder temp;
};

TEST_F(RegularFileTest, ReadsWholeFilesUpToTheCap) {
    const struct {
        const char* what;
        std::string text;
        std::size_t cap;
        bool read;
    } cases[] = {
        {"empty", "", 0, true},
        {"small", "abc", 100, true},
        {"exactly the cap", std::string(4096, 'x'), 4096, true},
        {"one byte over", std::string(4097, 'x'), 4096, false},
        {"much larger", std::string(100000, 'x'), 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = Write("f", c.text);
        // The starting values make changes visible: "untouched" must survive a refused read, and
        // "stale" must be gone after a good one.
        std::string text = "untouched";
        std::vector<std::uint8_t> bytes;
        std::string error = "stale";
        EXPECT_EQ(ReadRegularFile(path, c.cap, &text, &error), c.read);
        EXPECT_EQ(ReadRegularFile(path, c.cap, &bytes), c.read);
        if (c.read) {
            EXPECT_EQ(text, c.text);
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.text);
            EXPECT_EQ(error, "");
        } else {
            EXPECT_EQ(text, "untouched");
            EXPECT_NE(error.find("larger than"), std::string::npos) << error;
        }
    }
}

TEST_F(RegularFileTest, FilesThatReportNoSizeAreReadToTheirEnd) {
    std::string text;
    // Files under /proc report a size of 0 though they have content, so a reader that relied on
    // the reported size would return nothing.
    ASSERT_TRUE(ReadRegularFile("/proc/self/status", 1 << 20, &text));
    EXPECT_NE(text.find("Pid:"), std::string::npos);
}

// Each of these once blocked start-up or read gigabytes before failing.
TEST_F(RegularFileTest, OnlyRegularFilesAreReadAndNothingBlocks) {
    const auto fifo = temp.path() / "fifo";
    // Nobody writes to this FIFO, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto toZero = temp.path() / "zero";
    std::filesystem::create_symlink("/dev/zero", toZero);
    const auto toFile = temp.path() / "link";
    std::filesystem::create_symlink(Write("target", "through a link"), toFile);
    std::filesystem::create_directory(temp.path() / "folder");

    const struct {
        const char* what;
        std::filesystem::path path;
        const char* reason;
    } refused[] = {
        {"missing", temp.path() / "none", "no such file"},
        {"folder", temp.path() / "folder", "not a regular file"},
        {"fifo", fifo, "not a regular file"},
        {"symlink to /dev/zero", toZero, "not a regular file"},
        {"device", "/dev/null", "not a regular file"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        std::string text;
        std::string error;
        EXPECT_FALSE(ReadRegularFile(c.path, 1 << 20, &text, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // The message names the path as the caller gave it, for a link the link itself and not its
        // target.
        EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
    }
    std::string text;
    EXPECT_TRUE(ReadRegularFile(toFile, 100, &text));
    EXPECT_EQ(text, "through a link");
}

TEST_F(RegularFileTest, AnUnreadableFileFails) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads files whatever their mode";
    }
    const auto path = Write("locked", "secret");
    // Mode 0 takes the read permission from the owner as well, so opening the file fails although
    // it exists and is a regular one.
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    std::string text;
    std::string error;
    EXPECT_FALSE(ReadRegularFile(path, 100, &text, &error));
    EXPECT_NE(error.find("locked"), std::string::npos) << error;
}

}  // namespace
}  // namespace NUX::CORE
