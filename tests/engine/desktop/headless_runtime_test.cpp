/*
 * Checks what a HeadlessRuntime offers around an App: network replies, bundles, saved pictures,
 * ads and the services it installs for the whole process. Most tests switch drawing off and step
 * frames through the harness, since work such as HTTP callbacks is done during a frame and not at
 * the call. Several put the runtime in an inner block, because what they check is the state after
 * it is destroyed. The installed services are shared by the whole process, so a runtime that did
 * not give them back would show up in later tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ads/AdOverlay.h"
#include "engine/ads/AdsProvider.h"
#include "engine/desktop/BundleLoading.h"
#include "engine/desktop/HeadlessRuntime.h"
#include "engine/desktop/HttpPoller.h"
#include "engine/runtime/Image.h"
#include "engine/services/BundleWriter.h"
#include "engine/services/PlatformFolders.h"
#include "tests/engine/services/TempFolder.h"
#include "tests/support/PngPixels.h"

namespace engine {
namespace {

// Options for a runtime with no renderer, for tests that need frames but no pixels.
HeadlessOptions NoDrawing() {
    HeadlessOptions o;
    o.draw = false;
    return o;
}

TEST(HeadlessRuntimeTest, HttpRepliesArriveDuringFrames) {
    HeadlessRuntime rt(NoDrawing());
    int calls = 0;
    std::string error;
    // Refused without any traffic; its callback still waits for a poll.
    rt.http().Get("ftp://127.0.0.1/file", 1, [&](const HttpRequest& r) {
        ++calls;
        error = r.Error();
    });
    // The callback must not run inside Get, even for a request refused at once; callers may still
    // be setting up what it uses.
    EXPECT_EQ(calls, 0);
    rt.app().SetTimeScale(0);  // a paused game still hears back
    rt.harness().Advance(2);
    // Exactly one call over two frames: a finished request is handed back once and then dropped.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(error.empty());
}

// Loads two scenes in a row, so the poller has to outlast the replacement of a loaded scene and
// not just the first load.
TEST(HeadlessRuntimeTest, PollerSurvivesSceneLoads) {
    HeadlessRuntime rt(NoDrawing());
    ASSERT_TRUE(rt.harness().Load("Assets/Scenes/Empty.scene", [](App&) {}));
    ASSERT_TRUE(rt.harness().Load("Assets/Scenes/Other.scene", [](App&) {}));
    GameObject* poller = rt.app().Find(HttpPoller::kObjectName);
    ASSERT_NE(poller, nullptr);
    EXPECT_NE(poller->GetComponent<HttpPoller>(), nullptr);
}

TEST(HeadlessRuntimeTest, BundlesMakeTheirScenesLoadable) {
    HeadlessRuntime rt(NoDrawing());
    int built = 0;
    rt.app().RegisterScene("Assets/Scenes/Menu.scene", [&built](App&) { ++built; });
    // A registered builder is not enough: the scene can be loaded once a bundle lists its path as
    // well.
    EXPECT_FALSE(rt.app().CanLoadScene("Menu"));

    BundleWriter w;
    w.AddScenePath("Assets/Scenes/Menu.scene");
    ASSERT_TRUE(rt.AddBundle(w.ToBytes()).ok());
    EXPECT_TRUE(rt.app().CanLoadScene("Menu"));
    ASSERT_TRUE(rt.app().LoadScene("Menu"));
    // LoadScene is followed by a frame before the builder's count is read.
    rt.harness().Advance();
    EXPECT_EQ(built, 1);
}

TEST(HeadlessRuntimeTest, BadBundleBytesChangeNothing) {
    HeadlessRuntime rt(NoDrawing());
    // The failure comes back as a result with a message, and the registry stays empty, with no
    // half-read bundle in it.
    auto added = rt.AddBundle({'n', 'o', 'p', 'e'});
    EXPECT_FALSE(added.ok());
    EXPECT_FALSE(added.error().empty());
    EXPECT_TRUE(rt.bundles().Bundles().empty());
}

TEST(HeadlessRuntimeTest, WithoutDrawingNothingResolvesAndNoPng) {
    HeadlessRuntime rt(NoDrawing());
    BundleWriter w;
    // A single byte will do as the sprite, because without a renderer nothing tries to decode it.
    w.Add("card", AssetKind::Sprite, std::vector<std::uint8_t>{'x'});
    ASSERT_TRUE(rt.AddBundle(w.ToBytes()).ok());
    EXPECT_EQ(rt.renderer(), nullptr);
    EXPECT_EQ(rt.app().ResolveSprite("card"), 0u);
    rt.harness().Advance();
    EXPECT_FALSE(rt.SaveFramePng(::testing::TempDir() + "/never.png"));
}

// Moves its object a little each frame, so a frame drawn late would show.
struct Drifter : Component {
    void Update() override { gameObject().localPosition.x += 0.25f; }
};

// A runtime that draws only for a picture runs the same frames and writes the
// same picture as one that draws every frame.
TEST(HeadlessRuntimeTest, DrawingOnlyForAPictureWritesTheSameFrame) {
    // Runs the same scene in two runtimes, one after the other, and compares their pictures pixel
    // by pixel. Each runtime is gone when the lambda returns, so the two never share installed
    // services.
    testing::TempFolder folder;
    auto shoot = [&](bool drawEachFrame) {
        HeadlessOptions options;
        options.width = 160;
        options.height = 90;
        options.drawEachFrame = drawEachFrame;
        HeadlessRuntime rt(options);
        rt.app().RegisterScene("scenes/Drift.scene", [](App& app) {
            GameObject& o = app.CreateObject("Square");
            o.localPosition = {-6, 0, 0};
            o.AddComponent<Image>().size = {1, 1};
            o.AddComponent<Drifter>();
        });
        EXPECT_TRUE(rt.harness().Load("scenes/Drift.scene"));
        // The square moves 0.25 units with each Update, about 5 units in all from x = -6. An extra
        // or missing Update in one of the runs would shift its square by 0.25 and change pixels
        // along its edges.
        rt.harness().Advance(20);
        EXPECT_EQ(rt.app().drawList().items.empty(), !drawEachFrame)
            << "a frame that draws nothing builds no draw list either";
        const std::string png =
            (folder.path() / (drawEachFrame ? "every.png" : "late.png")).string();
        // For the late run this is the first drawing. It has to show the state after the 20 frames
        // without moving the square once more.
        EXPECT_TRUE(rt.SaveFramePng(png));
        return png;
    };
    const testing::PngPixels every(shoot(true)), late(shoot(false));
    ASSERT_TRUE(every.ok() && late.ok());
    int differing = 0;
    for (int y = 0; y < every.height(); ++y) {
        for (int x = 0; x < every.width(); ++x) {
            const testing::Rgb a = every.At(x, y), b = late.At(x, y);
            // Adds 1 for a pixel that differs in any channel, so the sum counts pixels. The
            // comparison is exact, with no tolerance.
            differing += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    }
    EXPECT_EQ(differing, 0);
}

// Follows an interstitial from the call to its close button. The frame between showing and
// clicking is there for the overlay to appear, and the callback's string is read after one more
// frame.
TEST(HeadlessRuntimeTest, DesktopAdsAreTheProviderWhileItLives) {
    {
        HeadlessOptions options = NoDrawing();
        options.ads.interstitialAvailable = true;
        HeadlessRuntime rt(options);
        EXPECT_EQ(&Ads(), &rt.ads());
        Ads().Initialize();
        ASSERT_TRUE(Ads().IsInterstitialAvailable());
        std::string closedBy;
        Ads().ShowInterstitial([&closedBy](const std::string& who) { closedBy = who; });
        rt.harness().Advance();
        EXPECT_TRUE(rt.ads().showing());
        ASSERT_TRUE(rt.harness().Click(AdOverlay::kCloseName));
        rt.harness().Advance();
        EXPECT_EQ(closedBy, "house");
    }
    // The runtime has gone, so Ads() no longer answers with its provider, which did have an
    // interstitial.
    EXPECT_FALSE(Ads().IsInterstitialAvailable());
}

// What a test gets from a runtime and gives back when it goes: its store is
// the installed one, its data folder is a temporary one of its own.
TEST(HeadlessRuntimeTest, InstallsItsServicesForItsLifeOnly) {
    std::filesystem::path folder;
    {
        HeadlessRuntime rt(NoDrawing());
        folder = rt.dataFolder();
        EXPECT_EQ(DataFolder(), folder);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_EQ(NUX::CORE::Installed<NUX::CORE::PreferencesStore>::Current(), &rt.preferences());
        EXPECT_EQ(NUX::CORE::Installed<BundleRegistry>::Current(), &rt.bundles());
        EXPECT_EQ(NUX::CORE::Installed<Http>::Current(), &rt.http());
        {
            // Runtimes nest like a stack: the inner one takes over the services and, when
            // destroyed, hands them back to the outer one, which the checks after the block
            // confirm.
            HeadlessRuntime inner(NoDrawing());  // the one made last wins
            EXPECT_EQ(NUX::CORE::Installed<BundleRegistry>::Current(), &inner.bundles());
            EXPECT_NE(inner.dataFolder(), folder);
        }
        EXPECT_EQ(NUX::CORE::Installed<BundleRegistry>::Current(), &rt.bundles());
        EXPECT_EQ(DataFolder(), folder);
    }
    // A data folder the runtime made for itself goes with it. The next test shows that a folder
    // named in the options stays.
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(NUX::CORE::Installed<NUX::CORE::PreferencesStore>::Current(), nullptr);
    EXPECT_EQ(NUX::CORE::Installed<BundleRegistry>::Current(), nullptr);
}

TEST(HeadlessRuntimeTest, ARelaunchOnAnEarlierStoreAndFolderKeepsThem) {
    testing::TempFolder temp;
    // Owned by the test and declared before both runtimes, so it outlives them and plays the part
    // of what stays on disk between two launches.
    MemoryPreferences disk;
    HeadlessOptions o = NoDrawing();
    o.preferences = &disk;
    o.dataFolder = temp.path() / "data";
    o.appDataFolder = temp.path() / "game";
    {
        HeadlessRuntime first(o);
        first.preferences().SetInt("KEY_PROBE", 7);
        EXPECT_EQ(DataFolder(), o.dataFolder);
        EXPECT_EQ(StreamingAssetsFolder(), o.appDataFolder / "StreamingAssets");
    }
    HeadlessRuntime again(o);
    EXPECT_EQ(again.preferences().GetInt("KEY_PROBE"), 7);
    EXPECT_TRUE(std::filesystem::is_directory(o.dataFolder)) << "a named folder is kept";
}

TEST(HeadlessRuntimeTest, AddBundleFromAppReachesTheRunningRuntime) {
    BundleWriter w;
    w.AddScenePath("Assets/Scenes/Menu.scene");
    {
        HeadlessRuntime rt(NoDrawing());
        rt.app().RegisterScene("Assets/Scenes/Menu.scene", [](App&) {});
        // The free function is given just the app and has to find the runtime that owns it; the
        // bundle then shows up in that runtime's registry.
        ASSERT_TRUE(AddBundle(rt.app(), w.ToBytes()).ok());
        EXPECT_EQ(rt.bundles().Bundles().size(), 1u);
        EXPECT_TRUE(rt.app().CanLoadScene("Menu"));
    }
    Harness bare;  // no runtime: nowhere to put it
    auto added = AddBundle(bare.app(), w.ToBytes());
    EXPECT_FALSE(added.ok());
    EXPECT_FALSE(added.error().empty());
}

}  // namespace
}  // namespace engine
