/*
 * Tests the panel that shows other games in turn on one button, from the web request to the opened
 * store page. Serve starts local HTTP servers, FetchList has ZANWebService fill the shared
 * WebConfig list from them, and LoadPanel builds the panel that reads this list. That order
 * matters, since a panel that finds the list empty ends its cycle. Turns are counted in frames of
 * game time, while anything that comes over HTTP is awaited in real time.
 */
#include "game/services/ZANShowGameOther.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/web/WebConfig.h"
#include "engine/desktop/HeadlessRuntime.h"
#include "engine/runtime/Animator.h"
#include "engine/runtime/Button.h"
#include "engine/runtime/Image.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/BundleWriter.h"
#include "engine/services/MemoryPreferences.h"
#include "game/services/ZANSoundManager.h"
#include "game/services/web/ZANWebService.h"
#include "tests/support/StartupRun.h"
#include "tests/support/TestHttpServer.h"

namespace NUX::TARVIO {
namespace {

using engine::testing::TestHttpServer;
using Reply = TestHttpServer::Reply;
using NUX::CORE::WebConfig;

constexpr const char* kScene = "scenes/Promotion.scene";
// One entry's turn in frames: 4.8 s at 60 frames a second are 288.
constexpr double kCycleFrames = ZANShowGameOther::kShowSeconds * 60;

// A real PNG, 128 by 128 pixels, so that the panel has to decode a true picture.
std::string BuildPicture() {
    std::string png;
    engine::ReadWholeFile(testing::BuildAppDataFolder() / "assets/sprites/avatar_00.png", &png);
    return png;
}

// A promotion panel in a scene of its own, with the sound manager, fed by the
// web client from a server on 127.0.0.1 that holds the list and the pictures.
class ShowGameOtherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // WebConfig is shared by the whole process, so entries from an earlier test would
        // otherwise appear in this one.
        WebConfig::Instance().PromoteDic.Clear();
        engine::HeadlessOptions options;
        options.width = 320;
        options.height = 180;
        runtime_ = std::make_unique<engine::HeadlessRuntime>(options);
        engine::BundleWriter sounds;
        // Four bytes are enough, as the tests only count the effects played.
        sounds.Add("sfx_click", engine::AssetKind::Sound,
                   std::vector<std::uint8_t>{'R', 'I', 'F', 'F'});
        ASSERT_TRUE(runtime_->AddBundle(sounds.ToBytes()));
    }

    void TearDown() override {
        // The runtime goes first, so that nothing in it still works with the list or the servers
        // when they are cleared and destroyed.
        runtime_.reset();
        WebConfig::Instance().PromoteDic.Clear();
        WebConfig::Instance().SetWsAPI("");
    }

    // Serves a list of these games; a game in `silent` never gets its picture.
    void Serve(const std::vector<std::string>& games, const std::vector<std::string>& silent = {}) {
        std::map<std::string, Reply> pictures;
        for (const std::string& game : games) {
            const bool never = std::find(silent.begin(), silent.end(), game) != silent.end();
            // A silent address leaves the picture on its way for good, which differs from one that
            // fails with an error status.
            pictures["/img/" + game + ".png"] =
                never ? Reply::Silent() : Reply::Answer(200, BuildPicture());
        }
        // Must be running before the list is put together, because each item holds a full address
        // on this server.
        pictures_ = std::make_unique<TestHttpServer>(pictures);
        std::string items;
        for (const std::string& game : games) {
            items += (items.empty() ? "" : ",") + std::string(R"({"GameName":")") + game +
                     R"(","LinkImage":")" + pictures_->Url("/img/" + game + ".png") +
                     R"(","LinkAndroid":"https://store.test/)" + game + R"("})";
        }
        api_ = std::make_unique<TestHttpServer>(std::map<std::string, Reply>{
            {"/api/AppInfo",
             Reply::Answer(
                 200,
                 R"({"Result":1,"Code":1,"Token":"t","GameName":"g","DevName":"d","Data":{}})")},
            {"/api/PromoteList",
             Reply::Answer(
                 200, R"({"Result":1,"Code":1,"Token":"t","Data":{"Items":[)" + items + "]}}")}});
        WebConfig::Instance().SetWsAPI(api_->Url("/api/"));
    }

    // Asks for the app information, as the game would, and runs frames until
    // the list of `entries` is in and `pictures` of their pictures have come.
    void FetchList(std::size_t entries, std::size_t pictures) {
        ZANWebService* web = ZANWebService::Instance();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(web, nullptr);
        // Handing the reply to onAppInfo is what leads the client on to the promotion list and its
        // pictures.
        web->GetAppInfo(
            [web](const std::string& r, bool ok, int code) { web->onAppInfo(r, ok, code); }, "g",
            "d");
        // Both counts are needed: with no pictures expected, `ready` matches from the start and
        // only the number of entries ends the wait.
        ASSERT_TRUE(RunUntil([&] {
            std::size_t ready = 0;
            for (const auto& [name, item] : WebConfig::Instance().PromoteDic) {
                ready += item.ImageData ? 1 : 0;
            }
            return ready == pictures && WebConfig::Instance().PromoteDic.Count() == entries;
        }));
    }

    void LoadPanel() {
        runtime_->app().RegisterScene(kScene, [this](engine::App& app) {
            engine::GameObject& root = app.CreateObject("Menu");
            auto& sound = app.CreateObject("Sound").AddComponent<ZANSoundManager>();
            sound.bundles = &runtime_->bundles();
            panel_ = &AddShowGameOther(root);
            // Reads the flag at each call, so a test can cut and restore the network after the
            // panel is loaded.
            panel_->isReachable = [this] { return reachable_; };
            // Records the address in place of opening a browser and reports success.
            panel_->openLink = [this](std::string_view url) {
                opened_.emplace_back(url);
                return true;
            };
        });
        ASSERT_TRUE(runtime_->harness().Load(kScene));
        // Effects are switched on explicitly, since Clicks() counts played sounds. It has to
        // follow the load, which creates the sound manager.
        ZANSoundManager::instance->_SetEffectStatus(1);
    }

    // Frames until done holds; false after 5 s of real time (the server is real).
    template <class Done>
    bool RunUntil(Done done) {
        // Each round is one frame of game time but may take little more than 1 ms, so game time
        // can run well ahead of the clock. With several entries the panel may move on during the
        // wait, and the condition should then name the entry it means.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            runtime_->harness().Advance(1);
            // Gives the server time to answer between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    bool ButtonVisible() { return runtime_->harness().IsVisible("btnShowGameOther"); }
    std::string Shown() { return panel_->tagGame.value_or("(none)"); }
    std::size_t Clicks() { return runtime_->audio().effects.size(); }

    std::unique_ptr<TestHttpServer> pictures_;  // outlive the runtime's transfers
    std::unique_ptr<TestHttpServer> api_;
    std::unique_ptr<engine::HeadlessRuntime> runtime_;
    // Belongs to the loaded scene: valid from LoadPanel until the runtime is reset.
    ZANShowGameOther* panel_ = nullptr;
    bool reachable_ = true;
    std::vector<std::string> opened_;
};

TEST_F(ShowGameOtherTest, AnEmptyListEndsTheCycleAtOnceAndTheButtonStaysHidden) {
    Serve({});
    ZANWebService* web = ZANWebService::Instance();
    int lists = 0;
    web->onLoadConfigPromoteListDone.Subscribe([&] { ++lists; });
    web->GetAppInfo([web](const std::string& r, bool ok, int code) { web->onAppInfo(r, ok, code); },
                    "g", "d");
    // FetchList(0, 0) would not do here: its condition holds before any reply, so the test counts
    // the finished lists instead.
    ASSERT_TRUE(RunUntil([&] { return lists == 1; }));
    LoadPanel();
    // More than two turns of 4.8 s, so a cycle still running would have shown itself.
    runtime_->harness().AdvanceSeconds(10);
    EXPECT_FALSE(ButtonVisible());
    EXPECT_FALSE(panel_->tagGame.has_value());

    // The routine is over: a list that arrives later is not shown by this panel.
    WebConfig::Instance().PromoteDic.Set("late", {"late", "", "https://store.test/late", nullptr});
    runtime_->harness().AdvanceSeconds(10);
    EXPECT_FALSE(ButtonVisible());
}

TEST_F(ShowGameOtherTest, ThreeEntriesInOrderEachForFourPointEightSecondsThenTheFirstAgain) {
    Serve({"alpha", "beta", "gamma"});
    FetchList(3, 3);
    LoadPanel();
    EXPECT_EQ(panel_->tags, (std::vector<std::string>{"alpha", "beta", "gamma"}));
    const int step = static_cast<int>(kCycleFrames);
    auto& h = runtime_->harness();
    for (const char* expected : {"alpha", "beta", "gamma", "alpha"}) {
        EXPECT_EQ(Shown(), expected);
        // Frame 287 still belongs to the entry and frame 288 brings the next, which pins the
        // length of a turn to the frame.
        h.Advance(step - 1);
        EXPECT_EQ(Shown(), expected) << "one frame before its 4.8 s are over";
        h.Advance(1);
    }
    EXPECT_EQ(Shown(), "beta");

    // The list is read again when the cycle wraps.
    auto& list = WebConfig::Instance().PromoteDic;
    list.Clear();
    list.Set("delta", {"delta", "", "https://store.test/delta", nullptr});
    // beta is showing at this point. Two turns use up beta and gamma from the tags read earlier,
    // and the wrap then finds delta.
    h.Advance(2 * step);
    EXPECT_EQ(Shown(), "delta");
    list.Clear();
    h.Advance(step);
    EXPECT_EQ(Shown(), "delta") << "an empty list ends the cycle on the last entry";
}

TEST_F(ShowGameOtherTest, TheShownEntrysPictureGoesOnTheButton) {
    Serve({"alpha"});
    FetchList(1, 1);
    LoadPanel();
    // 0 means no texture yet; the panel gets the picture only some frames after it loads.
    ASSERT_TRUE(RunUntil([&] { return panel_->sprite().texture != 0; }));
    const ZANShowGameOther::Sprite& sprite = panel_->sprite();
    EXPECT_EQ(sprite.pixels.x, 128);
    EXPECT_EQ(sprite.pixels.y, 128);
    EXPECT_EQ(sprite.pivot.x, 0);
    EXPECT_EQ(sprite.pivot.y, 0);
    EXPECT_FLOAT_EQ(sprite.pixelsPerUnit, 0.01f);
    EXPECT_EQ(runtime_->harness().Get<engine::Image>("btnShowGameOther")->texture(),
              sprite.texture);
}

TEST_F(ShowGameOtherTest, WithoutANetworkTheButtonHides) {
    Serve({"alpha"});
    FetchList(1, 1);
    LoadPanel();
    ASSERT_TRUE(RunUntil([&] { return ButtonVisible(); }));
    // The panel asks for the network at this interval, so a change of reachable_ shows after this
    // many frames at the latest.
    const int askAgain = static_cast<int>(ZANShowGameOther::kReachabilitySeconds * 60);
    reachable_ = false;
    runtime_->harness().Advance(askAgain);
    EXPECT_FALSE(ButtonVisible());
    EXPECT_EQ(Shown(), "alpha") << "the entry stays selected";
    const auto* button = runtime_->harness().Find("btnShowGameOther");
    // Hiding switches the components off and keeps the object, so `button` can be used again once
    // the network is back.
    EXPECT_FALSE(button->GetComponent<engine::Button>()->enabled());
    EXPECT_FALSE(button->GetComponent<engine::Animator>()->enabled());
    reachable_ = true;
    runtime_->harness().Advance(askAgain);
    EXPECT_TRUE(ButtonVisible());
    EXPECT_TRUE(button->GetComponent<engine::Image>()->enabled());
}

TEST_F(ShowGameOtherTest, BeforeItsPictureArrivesAnEntryKeepsTheButtonHiddenAndAPressOnlyClicks) {
    Serve({"alpha"}, {"alpha"});
    // One entry and no pictures, as its address never answers.
    FetchList(1, 0);
    LoadPanel();
    ASSERT_EQ(Shown(), "alpha");
    runtime_->harness().AdvanceSeconds(1);
    EXPECT_FALSE(ButtonVisible()) << "no blank square";
    // Called directly because the button is hidden: the press makes its sound but opens no page
    // without a picture.
    panel_->PressButtonClick();
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_TRUE(opened_.empty());
}

TEST_F(ShowGameOtherTest, EachPictureIsFetchedOnceAndShownOnlyWithItsOwnEntry) {
    Serve({"alpha", "beta"});
    FetchList(2, 2);
    // FetchList has already loaded both pictures for the list, so the panel's own requests are
    // counted from here.
    const int listFetches = pictures_->Requests();
    LoadPanel();
    auto& h = runtime_->harness();
    const int step = static_cast<int>(kCycleFrames);
    // beta's picture coming in while alpha is shown does not go on the button.
    panel_->OnCallBack("beta");
    ASSERT_TRUE(RunUntil([&] { return ButtonVisible(); }));
    EXPECT_EQ(panel_->spriteTag(), "alpha");
    // At most one turn of frames, without waiting for the server, so beta is caught on its first
    // frame, before its picture can be there.
    ASSERT_TRUE(h.AdvanceUntil([&] { return Shown() == "beta"; }, step));
    EXPECT_FALSE(ButtonVisible()) << "not with alpha's picture";
    ASSERT_TRUE(RunUntil([&] { return ButtonVisible(); }));
    EXPECT_EQ(panel_->spriteTag(), "beta");
    const int panelFetches = pictures_->Requests() - listFetches;
    EXPECT_EQ(panelFetches, 2);
    // Two more rounds: each entry shows with its picture at once, fetched no more.
    for (int k = 0; k < 4; ++k) {
        // With two entries, four turns are two rounds: alpha, beta, alpha, beta. The check comes
        // on the first frame of each turn, so the pictures must already be held.
        h.Advance(step);
        EXPECT_TRUE(ButtonVisible()) << Shown();
        EXPECT_EQ(panel_->spriteTag(), Shown());
    }
    EXPECT_EQ(pictures_->Requests() - listFetches, panelFetches);
}

TEST_F(ShowGameOtherTest, APictureThatFailsWithAnErrorStatusLeavesTheButtonHidden) {
    Serve({"alpha", "beta"});
    FetchList(2, 2);
    // beta's picture is held by the list, but its address now answers 404.
    WebConfig::Instance().PromoteDic.Find("beta")->LinkImage = pictures_->Url("/img/gone.png");
    LoadPanel();
    ASSERT_TRUE(RunUntil([&] { return ButtonVisible(); }));
    // alpha's picture is on the button by now, so the next request is the one for beta.
    const int fetched = pictures_->Requests();
    ASSERT_TRUE(runtime_->harness().AdvanceUntil([&] { return Shown() == "beta"; },
                                                 static_cast<int>(kCycleFrames)));
    // Without this wait the button could be hidden merely because the request had not gone out
    // yet.
    ASSERT_TRUE(RunUntil([&] { return pictures_->Requests() > fetched; }));
    runtime_->harness().AdvanceSeconds(1);
    EXPECT_FALSE(ButtonVisible()) << "neither blank nor alpha's picture";
    // alpha's picture has been let go as well, not just covered up.
    EXPECT_EQ(panel_->spriteTag(), std::nullopt);
}

TEST_F(ShowGameOtherTest, APressOnAnEntryWithItsPictureOpensItsStorePage) {
    Serve({"alpha", "beta"});
    FetchList(2, 2);
    LoadPanel();
    // Once beta's picture is held, beta shows with it from its first frame on.
    ASSERT_TRUE(RunUntil([&] { return Shown() == "beta" && ButtonVisible(); }));
    auto& h = runtime_->harness();
    // 600 frames are more than two turns of 288, so each wait is sure to meet its entry. Going
    // through alpha first puts the click at the start of beta's turn, with no risk that the entry
    // changes under it.
    ASSERT_TRUE(h.AdvanceUntil([&] { return Shown() == "alpha"; }, 600));
    ASSERT_TRUE(h.AdvanceUntil([&] { return Shown() == "beta"; }, 600));
    ASSERT_TRUE(ButtonVisible());
    // Goes through the button itself, unlike a direct call of PressButtonClick, so the wiring is
    // tested too.
    ASSERT_TRUE(runtime_->harness().Click("btnShowGameOther"));
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_EQ(opened_, (std::vector<std::string>{"https://store.test/beta"}));
}

TEST_F(ShowGameOtherTest, ListensToThePicturesOnlyWhileEnabled) {
    Serve({"alpha"});
    FetchList(1, 1);
    LoadPanel();
    auto& ready = ZANWebService::Instance()->onResourcePromoteReady;
    // The panel is the only listener, so the count shows its subscription directly.
    EXPECT_EQ(ready.Count(), 1u);
    panel_->SetEnabled(false);
    EXPECT_EQ(ready.Count(), 0u);
    panel_->SetEnabled(true);
    // One and not two: enabling again must not leave a double subscription, which would handle
    // each picture twice.
    EXPECT_EQ(ready.Count(), 1u);
}

}  // namespace
}  // namespace NUX::TARVIO
