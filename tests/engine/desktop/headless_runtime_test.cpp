#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/AdOverlay.h"
#include "engine/ads/AdsProvider.h"
#include "engine/desktop/HeadlessRuntime.h"
#include "engine/desktop/HttpPoller.h"
#include "engine/services/BundleWriter.h"

namespace engine {
namespace {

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
    EXPECT_EQ(calls, 0);
    rt.app().SetTimeScale(0);  // a paused game still hears back
    rt.harness().Advance(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(error.empty());
}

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
    EXPECT_FALSE(rt.app().CanLoadScene("Menu"));

    BundleWriter w;
    w.AddScenePath("Assets/Scenes/Menu.scene");
    ASSERT_TRUE(rt.AddBundle(w.ToBytes()).ok());
    EXPECT_TRUE(rt.app().CanLoadScene("Menu"));
    ASSERT_TRUE(rt.app().LoadScene("Menu"));
    rt.harness().Advance();
    EXPECT_EQ(built, 1);
}

TEST(HeadlessRuntimeTest, BadBundleBytesChangeNothing) {
    HeadlessRuntime rt(NoDrawing());
    auto added = rt.AddBundle({'n', 'o', 'p', 'e'});
    EXPECT_FALSE(added.ok());
    EXPECT_FALSE(added.error().empty());
    EXPECT_TRUE(rt.bundles().Bundles().empty());
}

TEST(HeadlessRuntimeTest, WithoutDrawingNothingResolvesAndNoPng) {
    HeadlessRuntime rt(NoDrawing());
    BundleWriter w;
    w.Add("card", AssetKind::Sprite, std::vector<std::uint8_t>{'x'});
    ASSERT_TRUE(rt.AddBundle(w.ToBytes()).ok());
    EXPECT_EQ(rt.renderer(), nullptr);
    EXPECT_EQ(rt.app().ResolveSprite("card"), 0u);
    rt.harness().Advance();
    EXPECT_FALSE(rt.SaveFramePng(::testing::TempDir() + "/never.png"));
}

TEST(HeadlessRuntimeTest, DesktopAdsAreTheProviderWhileItLives) {
    {
        HeadlessRuntime rt(NoDrawing());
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
    EXPECT_FALSE(Ads().IsInterstitialAvailable());
}

}  // namespace
}  // namespace engine
