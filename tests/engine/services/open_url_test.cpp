/*
 * Checks which addresses may be opened and how the opening program is started. IsOpenableUrl is
 * tried on a table of texts; the launch tests use SetUrlOpenerForTest to put a shell script in the
 * browser's place. The script writes its arguments to a file, and the tests read that file or
 * check that it is missing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "TempFolder.h"
#include "engine/log/LogCapture.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/OpenUrl.h"

namespace engine {
namespace {

TEST(OpenUrl, AcceptsOnlyWebAddresses) {
    struct Case {
        std::string url;
        bool accepted;
    };
    // The scheme may be in capitals, but a host has to follow it. The explicit length 21 covers
    // the 20 characters of the address and the zero byte; a plain literal would end before the
    // zero and test a good address.
    const Case table[] = {
        {"https://example.com/app?id=1&x=2", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"https://example.com/$(reboot);`id`|x", true},  // harmless: never reaches a shell
        {"", false},
        {"-help", false},
        {"--new-window=https://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"ftp://example.com/", false},
        {"https://", false},
        {"https:///path", false},
        {"http:example.com", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--x", false},
        {std::string("https://example.com/\0x", 21), false},
        {"https://" + std::string(9000, 'a'), false},
    };
    for (const Case& c : table) {
        EXPECT_EQ(IsOpenableUrl(c.url), c.accepted) << c.url;
    }
}

class OpenUrlLaunchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A stand-in browser that records how it was called.
        script_ = folder_.path() / "browser.sh";
        // The script writes under a temporary name and then renames, so a waiting reader finds the
        // whole output or no file.
        std::ofstream(script_) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.out.tmp\"\n"
                                  "mv \"$0.out.tmp\" \"$0.out\"\n";
        ::chmod(script_.c_str(), 0755);
        SetUrlOpenerForTest(script_.string());
    }
    void TearDown() override { SetUrlOpenerForTest(""); }

    // What the stand-in wrote; it runs detached, so wait for it (bounded).
    std::string Recorded() {
        std::string out;
        // After 2000 waits of 1 ms it gives up, and the caller's comparison fails.
        for (int i = 0; i < 2000 && !ReadWholeFile(script_.string() + ".out", &out); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return out;
    }

    testing::TempFolder folder_;
    std::filesystem::path script_;
};

TEST_F(OpenUrlLaunchTest, PassesTheAddressAsOneArgument) {
    // A shell would run the touch command, with ${IFS} standing for a space, and create "pwned".
    // The recorded count of 1 shows that the address was not split either.
    const std::string url = "https://example.com/$(touch${IFS}pwned);`id`&x='1'";
    ASSERT_TRUE(OpenUrl(url));
    EXPECT_EQ(Recorded(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(OpenUrlLaunchTest, RefusedAddressRunsNothing) {
    for (const char* url : {"-x", "file:///etc/passwd", "javascript:alert(1)"}) {
        EXPECT_FALSE(OpenUrl(url)) << url;
    }
    // The program runs detached, so one started by mistake needs a moment to write its file before
    // the check means anything.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(std::filesystem::exists(script_.string() + ".out"));
}

TEST_F(OpenUrlLaunchTest, MissingProgramIsReported) {
    SetUrlOpenerForTest((folder_.path() / "no-such-browser").string());
    // Set up before the call, so that the warning is caught.
    LogCapture log;
    EXPECT_FALSE(OpenUrl("https://example.com/"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "cannot run"));
}

}  // namespace
}  // namespace engine
