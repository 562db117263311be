/*
 * Checks that a device id is 32 lowercase hex digits, that it is kept in a "device-id" file in the
 * given folder, and that it is replaced when that entry is unusable. The tests prepare a temporary
 * folder, ask for an id, and ask again to see whether the first answer was stored. A last test
 * compares the system description with what uname reports.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/utsname.h>

#include <fstream>
#include <functional>

#include "EnvironmentGuard.h"
#include "TempFolder.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/DeviceInfo.h"

namespace engine {
namespace {

using testing::TempFolder;

bool IsLowerHex(const std::string& text) {
    // An empty string passes too, as nothing in it lies outside the set, so the tests check the
    // length as well.
    return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(DeviceIdentifier, MadeOnceAndKeptInTheDataFolder) {
    TempFolder folder;
    std::string first = DeviceIdentifier(folder.path());
    EXPECT_EQ(first.size(), 32u);
    EXPECT_TRUE(IsLowerHex(first)) << first;
    // A second call has to find the file written by the first; a newly drawn id would differ.
    EXPECT_EQ(DeviceIdentifier(folder.path()), first);

    std::string stored;
    ASSERT_TRUE(ReadWholeFile(folder.path() / "device-id", &stored));
    EXPECT_EQ(stored, first + "\n");

    TempFolder other;
    EXPECT_NE(DeviceIdentifier(other.path()), first) << "ids must be random, not derived";
}

TEST(DeviceIdentifier, DefaultUsesTheDataFolderOverride) {
    TempFolder folder;
    testing::EnvironmentGuard env;
    env.Set("TARVIO_DATA_DIR", folder.path().string());
    std::string id = DeviceIdentifier();
    // Naming the folder outright yields the same id, which shows that the default call stored it
    // under TARVIO_DATA_DIR.
    EXPECT_EQ(DeviceIdentifier(folder.path()), id);
    EXPECT_EQ(DeviceIdentifier(), id);
}

TEST(DeviceIdentifier, DamagedFileIsReplaced) {
    for (const char* damaged :
         {"", "short", "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", "0123456789abcdef0123456789abcdef0"}) {
        SCOPED_TRACE(damaged);
        TempFolder folder;
        std::ofstream(folder.path() / "device-id") << damaged;
        std::string id = DeviceIdentifier(folder.path());
        EXPECT_EQ(id.size(), 32u);
        EXPECT_TRUE(IsLowerHex(id));
        EXPECT_EQ(DeviceIdentifier(folder.path()), id);
    }
}

// A FIFO once blocked start-up for good; a link to /dev/zero read gigabytes.
TEST(DeviceIdentifier, AFileOfAnotherKindOrSizeGivesAFreshIdWithoutBlocking) {
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"fifo", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"link to /dev/zero",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"too large",
         [](const std::filesystem::path& p) {
             // The first line is a well-formed id, so a reader that stopped there would accept it;
             // the 8192 spaces after it make the file too large.
             std::ofstream(p) << "0123456789abcdef0123456789abcdef\n" << std::string(8192, ' ');
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        c.make(folder.path() / "device-id");
        const std::string id = DeviceIdentifier(folder.path());
        EXPECT_EQ(id.size(), 32u);
        EXPECT_TRUE(IsLowerHex(id)) << id;
        EXPECT_NE(id, "0123456789abcdef0123456789abcdef");
        EXPECT_EQ(DeviceIdentifier(folder.path()), id) << "kept in a regular file now";
        // symlink_status does not follow links, so a link left in place is seen as a link and
        // fails the check.
        EXPECT_TRUE(std::filesystem::is_regular_file(
            std::filesystem::symlink_status(folder.path() / "device-id")));
    }
}

TEST(DeviceIdentifier, UnwritableFolderStillGivesAnId) {
    TempFolder folder;
    std::ofstream(folder.path() / "file") << "x";
    ::testing::internal::CaptureStderr();
    // The "folder" is a regular file, so nothing can be created beneath it, whatever rights the
    // user has.
    std::string id = DeviceIdentifier(folder.path() / "file");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("device id"), std::string::npos);
    EXPECT_EQ(id.size(), 32u);
}

TEST(DeviceInfo, DescribesApplicationAndSystem) {
    EXPECT_FALSE(kPackageIdentifier.empty());
    EXPECT_EQ(kPackageIdentifier.find_first_of(" \t\n/"), std::string_view::npos);
    EXPECT_FALSE(kAppVersion.empty());
    EXPECT_FALSE(DeviceModel().empty());
    utsname names{};
    ASSERT_EQ(::uname(&names), 0);
    // rfind from position 0 can match just at the start, so this checks that the text begins with
    // the system name, a space and the release.
    EXPECT_EQ(
        OperatingSystemDescription().rfind(std::string(names.sysname) + " " + names.release, 0),
        0u);
}

}  // namespace
}  // namespace engine
