/*
 * Checks how the data folder and the application's folder are chosen from environment variables.
 * For the data folder the tested order is TARVIO_DATA_DIR, then an absolute XDG_DATA_HOME with
 * "tarvio" added, then .local/share/tarvio under HOME. The variables point into a temporary
 * folder, whose path is known just at run time, so the table holds relative names that the test
 * completes.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "EnvironmentGuard.h"
#include "TempFolder.h"
#include "engine/services/BuildInfo.h"
#include "engine/services/PlatformFolders.h"

namespace engine {
namespace {

using testing::EnvironmentGuard;
using testing::TempFolder;

// An empty optional means that the variable is cleared, not set to an empty text.
struct DataCase {
    const char* name;
    std::optional<std::string> override;  // TARVIO_DATA_DIR, relative to the temp folder
    std::optional<std::string> xdg;       // XDG_DATA_HOME; "abs:" prefix = under the temp folder
    std::string expected;                 // relative to the temp folder
};

std::ostream& operator<<(std::ostream& out, const DataCase& c) {
    return out << c.name;
}

class DataFolderTest : public ::testing::TestWithParam<DataCase> {};

TEST_P(DataFolderTest, ChoosesAndCreatesTheFolder) {
    const DataCase& c = GetParam();
    TempFolder temp;
    EnvironmentGuard env;
    // Keeps the fallback inside the temporary folder, so the test does not create anything in the
    // user's real home.
    env.Set("HOME", (temp.path() / "home").string());
    if (c.override) {
        env.Set("TARVIO_DATA_DIR", (temp.path() / *c.override).string());
    } else {
        // A value inherited from the calling shell would otherwise take precedence and spoil the
        // case.
        env.Clear("TARVIO_DATA_DIR");
    }
    if (!c.xdg) {
        env.Clear("XDG_DATA_HOME");
    } else if (c.xdg->rfind("abs:", 0) == 0) {
        // substr(4) drops the marker: "abs:xdg" becomes the temporary folder's path followed by
        // /xdg.
        env.Set("XDG_DATA_HOME", (temp.path() / c.xdg->substr(4)).string());
    } else {
        env.Set("XDG_DATA_HOME", *c.xdg);
    }
    std::filesystem::path folder = DataFolder();
    EXPECT_EQ(folder, temp.path() / c.expected);
    // The test makes none of these subfolders itself, so DataFolder() has to create them, parents
    // included.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// The Override case sets both variables, which shows that TARVIO_DATA_DIR comes first. It is used
// as given, without "tarvio" added.
INSTANTIATE_TEST_SUITE_P(Cases, DataFolderTest,
                         ::testing::Values(DataCase{"Override", "data", "abs:xdg", "data"},
                                           DataCase{"Xdg", std::nullopt, "abs:xdg", "xdg/tarvio"},
                                           DataCase{"RelativeXdgIgnored", std::nullopt,
                                                    "relative/xdg", "home/.local/share/tarvio"},
                                           DataCase{"Home", std::nullopt, std::nullopt,
                                                    "home/.local/share/tarvio"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(AppDataFolder, OverrideAndStreamingAssets) {
    TempFolder temp;
    EnvironmentGuard env;
    env.Set("TARVIO_APP_DIR", temp.path().string());
    EXPECT_EQ(AppDataFolder(), temp.path());
    EXPECT_EQ(StreamingAssetsFolder(), temp.path() / "StreamingAssets");
}

TEST(AppDataFolder, FallsBackToTheInstallFolder) {
    EnvironmentGuard env;
    env.Clear("TARVIO_APP_DIR");
    // The test binary's folder holds no StreamingAssets.
    EXPECT_EQ(AppDataFolder(), std::filesystem::path(build::kInstallDataDir));
}

}  // namespace
}  // namespace engine
