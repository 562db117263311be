/*
 * Runs start-up against a pretend phone package and checks that the bundles are copied to the
 * persistent folder on the first launch and read from there afterwards, and that a missing or
 * outdated file stops start-up. The fixture fills the package with the build's own files, and
 * Launch points a StartupRun's folders at it before starting. Package, persistent folder and menu
 * belong to the fixture, so they outlive a single run and one test can launch twice. A last test
 * covers the desktop, where nothing is copied.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/crypto/BundleKeys.h"
#include "core/crypto/BundleManifest.h"
#include "engine/services/AtomicFile.h"
#include "game/startup/BundleFolders.h"
#include "game/startup/ZANPageLoad.h"
#include "tests/engine/services/TempFolder.h"
#include "tests/game/startup/StartupTestScenes.h"
#include "tests/support/StartupRun.h"

namespace NUX::TARVIO {
namespace {

using Bytes = engine::PackagedFileSource::Bytes;
using testing::ProbeMenu;
using testing::StartupRun;

// A phone's package: files by the address (Android) or path (iOS) they are
// asked for, and a list of every ask.
class FakePackage : public engine::PackagedFileSource {
  public:
    // Keyed by the exact string asked for, so a path built in the wrong form finds nothing. Tests
    // erase an entry to make a file unobtainable.
    std::map<std::string, Bytes> files;
    std::vector<std::string> asked;

    engine::Result<Bytes> Request(const std::string& url) override { return Serve(url); }
    engine::Result<Bytes> Read(const std::filesystem::path& path) override {
        return Serve(path.string());
    }

  private:
    engine::Result<Bytes> Serve(const std::string& where) {
        // Noted before the lookup, so asks that fail are counted as well.
        asked.push_back(where);
        const auto it = files.find(where);
        if (it == files.end()) {
            return engine::Result<Bytes>::Failure("no packaged file " + where);
        }
        return it->second;
    }
};

// A file of the build's StreamingAssets.
Bytes BuildFile(const std::string& file) {
    std::string text;
    engine::ReadWholeFile(testing::BuildAppDataFolder() / "StreamingAssets" / file, &text);
    return {text.begin(), text.end()};
}

const std::string kManifest(NUX::UTILS::BundleManifest::kFileName);

// The function pointer takes only lambdas without captures, which is why the rows build their
// paths from the constants above.
struct Phone {
    const char* name;
    engine::PlatformKind platform;
    // Where the package keeps file f.
    std::string (*packaged)(const std::string& f);
    // Found by gtest through argument-dependent lookup; it prints the platform's name in place of
    // the raw bytes of the struct.
    friend void PrintTo(const Phone& p, std::ostream* os) { *os << p.name; }
};

constexpr const char* kApk = "/data/app/com.tarvio/base.apk";
constexpr const char* kRaw = "/var/containers/Tarvio.app/Data/Raw";

// Neither path has to exist on disk, since the package answers from its map. Android's key puts
// the file name behind the archive path and "!/assets/", the iPhone's joins it to the Raw folder.
const Phone kPhones[] = {
    {"Android", engine::PlatformKind::Android,
     [](const std::string& f) { return "jar:file://" + std::string(kApk) + "!/assets/" + f; }},
    {"IPhone", engine::PlatformKind::IPhone,
     [](const std::string& f) { return (std::filesystem::path(kRaw) / f).string(); }},
};

class PhoneBundles : public ::testing::TestWithParam<Phone> {
  protected:
    void SetUp() override {
        for (std::string_view name : NUX::UTILS::kBundleNames) {
            const std::string file = NUX::UTILS::BundleFileName(name);
            // Only the tested platform's form of the address is stored, so asking in the other
            // platform's form fails the test.
            package_.files[GetParam().packaged(file)] = BuildFile(file);
        }
        package_.files[GetParam().packaged(kManifest)] = BuildFile(kManifest);
    }

    // One launch on the phone, keeping its persistent folder across launches.
    void Launch(StartupRun& run) {
        // Both source folders are set whatever the platform, leaving start-up to pick the right
        // one. All of this has to come before Start, which already does the copying.
        BundleFolders& folders = run.folders();
        folders.platform = GetParam().platform;
        folders.persistentData = persistent_.path();
        folders.appData = kApk;
        folders.streamingAssets = kRaw;
        folders.packaged = &package_;
        run.StandIn(testing::kMenuPath, menu_.Builder());
        run.Start();
    }

    engine::testing::TempFolder persistent_;
    FakePackage package_;
    ProbeMenu menu_;
};

TEST_P(PhoneBundles, FirstLaunchCopiesAndLaterLaunchesReadTheCopiesOnly) {
    {
        // The inner block ends the first run before the second launch begins, as on a phone where
        // the app was closed.
        StartupRun run({.draw = false});
        Launch(run);
        // One ask for each bundle plus one for the manifest; the exact count also rules out asking
        // twice.
        ASSERT_EQ(package_.asked.size(), NUX::UTILS::kBundleNames.size() + 1);
        EXPECT_EQ(package_.asked.back(), GetParam().packaged(kManifest)) << "and the manifest";
        EXPECT_TRUE(std::filesystem::exists(persistent_.path() / kManifest));
        for (std::size_t i = 0; i < NUX::UTILS::kBundleNames.size(); ++i) {
            const std::string f = NUX::UTILS::BundleFileName(NUX::UTILS::kBundleNames[i]);
            EXPECT_EQ(package_.asked[i], GetParam().packaged(f)) << "in the order of the table";
            std::string copy;
            ASSERT_TRUE(engine::ReadWholeFile(persistent_.path() / f, &copy)) << f;
            EXPECT_EQ(Bytes(copy.begin(), copy.end()), package_.files[GetParam().packaged(f)]);
        }
        EXPECT_TRUE(run.RunToMenu());
    }
    // The package still holds its files, so an empty list after the second launch means that the
    // copies alone were used.
    package_.asked.clear();
    {
        StartupRun run({.draw = false});
        Launch(run);
        EXPECT_TRUE(package_.asked.empty());
        EXPECT_TRUE(run.RunToMenu());
    }
}

TEST_P(PhoneBundles, AStoredCopyIsNeverRefreshed) {
    const std::string f = NUX::UTILS::BundleFileName("mainmenu");
    std::string error;
    // Planted before the launch, so start-up finds a file already in place. It must neither ask
    // the package for a better one nor accept this one: the contents are reported as Corrupt.
    ASSERT_TRUE(engine::WriteFileAtomically(persistent_.path() / f, "stale", &error)) << error;
    StartupRun run({.draw = false});
    Launch(run);
    EXPECT_EQ(std::count(package_.asked.begin(), package_.asked.end(), GetParam().packaged(f)), 0);
    ASSERT_TRUE(ZANPageLoad::instance.alive());
    EXPECT_EQ(ZANPageLoad::instance->failure().kind, StartupFailure::Kind::Corrupt);
    EXPECT_EQ(ZANPageLoad::instance->failure().bundle, "mainmenu");
}

TEST_P(PhoneBundles, APackagedFileThatCannotBeHadStopsStartUpAndLeavesNoCopy) {
    const std::string f = NUX::UTILS::BundleFileName("gameplay");
    package_.files.erase(GetParam().packaged(f));
    StartupRun run({.draw = false});
    Launch(run);
    ASSERT_TRUE(ZANPageLoad::instance.alive());
    const StartupFailure& failure = ZANPageLoad::instance->failure();
    EXPECT_EQ(failure.kind, StartupFailure::Kind::NotCopied);
    EXPECT_EQ(failure.bundle, "gameplay");
    // The failure names the place the copy was meant for, not the address inside the package.
    EXPECT_EQ(failure.path, persistent_.path() / f);
    // A leftover here would count as a stored copy at the next launch and never be fetched again.
    EXPECT_FALSE(std::filesystem::exists(persistent_.path() / f));
    EXPECT_FALSE(run.RunToMenu());
}

INSTANTIATE_TEST_SUITE_P(Phones, PhoneBundles, ::testing::ValuesIn(kPhones),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(DesktopBundles, AreReadInPlaceFromStreamingAssets) {
    BundleFolders folders;
    folders.platform = engine::PlatformKind::Desktop;
    folders.appData = "/opt/tarvio/share/tarvio";
    // A folder of no use, and no package is set: the result may depend only on appData,
    // "StreamingAssets" and the file name.
    folders.persistentData = "/nonexistent";
    const PreparedPath prepared = PrepareBundlePath(folders, "abc.up");
    EXPECT_EQ(prepared.path,
              std::filesystem::path("/opt/tarvio/share/tarvio/StreamingAssets/abc.up"));
    EXPECT_TRUE(prepared.error.empty());
}

}  // namespace
}  // namespace NUX::TARVIO
