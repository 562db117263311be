/*
 * Runs the game's web client against small HTTP servers on this machine, inside a headless app
 * whose frames carry the transfers along. The main path is a chain: GetAppInfo fetches the app
 * info, an accepted reply supplies the token, the promotion list is requested with it, and the
 * list's pictures are downloaded, decoded on a worker and cached on disk. Replies reach the
 * callbacks only while frames run, so tests start a request and then wait with RunUntil. WebConfig
 * and the controllers are shared by the whole process, which is why the fixture puts the
 * configuration back around each test.
 */
#include "game/services/web/ZANWebService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include "base/Installed.h"
#include "core/Card.h"
#include "core/Controller.h"
#include "core/web/FileUtils.h"
#include "core/web/WebConfig.h"
#include "core/web/WebUtils.h"
#include "engine/desktop/HttpPoller.h"
#include "engine/runtime/App.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/MemoryPreferences.h"
#include "game/logic/ZANController.h"
#include "game/services/web/ReplyLink.h"
#include "game/services/web/ZANWebservices.h"
#include "game/state/ZANGameManager.h"
#include "tests/core/web/PngSample.h"
#include "tests/engine/services/EnvironmentGuard.h"
#include "tests/engine/services/TempFolder.h"
#include "tests/support/TestHttpServer.h"

namespace NUX::TARVIO {
namespace {

using engine::testing::TestHttpServer;
using NUX::CORE::WebConfig;
using NUX::CORE::testing::AsText;
using NUX::CORE::testing::PngPicture;
using Reply = TestHttpServer::Reply;

// What a request's callback reported. calls stays 0 until the first report, which tells "no answer
// yet" from a failure, and it would show a callback made twice.
struct Outcome {
    int calls = 0;
    std::string text;
    bool success = false;
    int code = 0;
};

// A headless app (a new launch) on a fresh in-memory store, with the data
// folder in a temporary folder and the web configuration's promotion list and
// address put back to a fresh start.
class ZANWebServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before the app starts, so that the device identifier and the picture cache land in
        // the temporary folder and not in a real data folder.
        environment.Set("TARVIO_DATA_DIR", temp.path().string());
        WebConfig::Instance().PromoteDic.Clear();
        app.emplace();
        // Ties this fixture's Http to the app's frames. It needs a living app, so it comes after
        // emplace; a test that builds a second app and wants transfers there would have to call it
        // again.
        engine::StartHttpPolling(*app, http);
    }
    void TearDown() override {
        // The app goes first, and its web service with it, so that no client is left at work while
        // the shared configuration is put back.
        app.reset();
        WebConfig::Instance().SetWsAPI("");
        WebConfig::Instance().PromoteDic.Clear();
        WebConfig::Instance().SetPhoneInfoSource({});
    }

    void Serve(std::map<std::string, Reply> routes) {
        // Replaces an earlier server, so a test may call this again for its next case. The client
        // appends the method name to the address: "/api/" and AppInfo make "/api/AppInfo".
        server = std::make_unique<TestHttpServer>(std::move(routes));
        WebConfig::Instance().SetWsAPI(server->Url("/api/"));
    }

    // Runs frames until the condition holds; false after 5 s of real time.
    template <class Condition>
    bool RunUntil(Condition done) {
        // Uses the steady clock, so a change of the system time cannot stretch or cut the wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The condition is tested before the deadline and before a frame: one that already holds
        // returns true without running anything.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            app->RunFrame();
            // Gives the server and worker threads time to run instead of spinning through frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The callback keeps a reference, so the outcome must live until the reply has come or the
    // client is gone.
    NUX::CORE::WebService::RequestCallback Record(Outcome& outcome) {
        return [&outcome](const std::string& text, bool success, int code) {
            ++outcome.calls;
            outcome.text = text;
            outcome.success = success;
            outcome.code = code;
        };
    }

    // The first request whose target starts with the prefix, or an empty string. Targets carry a
    // query with a signature and a time, so a whole target cannot be known beforehand.
    std::string Target(const std::string& prefix) const {
        for (const auto& target : server->Targets()) {
            if (target.rfind(prefix, 0) == 0) {
                return target;
            }
        }
        return {};
    }

    // Members are destroyed in reverse order, so this order matters: the app goes before the Http
    // it polls, that before the server, and the preferences, environment and folder come last.
    engine::testing::TempFolder temp;
    engine::testing::EnvironmentGuard environment;
    engine::MemoryPreferences prefs;
    NUX::CORE::Installed<NUX::CORE::PreferencesStore> prefsInstalled{prefs};
    std::unique_ptr<TestHttpServer> server;  // outlives the app's transfers
    engine::Http http;  // the runtime's, installed and polled as the game has it
    // Optional so that a test can take Http away by resetting it; in_place builds the guard inside
    // the optional.
    std::optional<NUX::CORE::Installed<engine::Http>> httpInstalled{std::in_place, http};
    // Optional so that a test can end the app and start another, which counts as a new launch.
    std::optional<engine::App> app;
};

TEST_F(ZANWebServiceTest, FirstRequestMakesOneSurvivingObjectAndBringsLogicUp) {
    ZANWebService* service = ZANWebService::Instance();
    ASSERT_NE(service, nullptr);
    // A second request must find the first host and not make another; the count by name below
    // confirms it.
    EXPECT_EQ(ZANWebService::Instance(), service);
    EXPECT_EQ(app->FindAll("ZANWebService").size(), 1u);
    EXPECT_TRUE(service->gameObject().persistent());
    EXPECT_TRUE(ZANWebService::_isInitialize);
    EXPECT_TRUE(ZANController::Instance().IsInitialized());

    // The device record came from the engine.
    const WebConfig& config = WebConfig::Instance();
    EXPECT_EQ(config.BuildID(), engine::kPackageIdentifier);
    EXPECT_EQ(config.DevideID(), engine::DeviceIdentifier(temp.path()));
    EXPECT_EQ(config.DevideID().size(), 32u);

    // It outlives a scene change.
    app->RegisterScene("Assets/Scenes/Other.scene", [](engine::App& a) { a.CreateObject("X"); });
    app->AddLoadableScenePath("Assets/Scenes/Other.scene");
    ASSERT_TRUE(app->LoadScene("Other"));
    // After the frame the other scene is in place; the same pointer then shows that the host was
    // carried over.
    app->RunFrame();
    EXPECT_EQ(ZANWebService::Instance(), service);
}

TEST_F(ZANWebServiceTest, ADestroyedHostIsGoneForTheRestOfItsApp) {
    ASSERT_NE(ZANWebService::Instance(), nullptr);
    // The frame after Destroy completes the removal. From then on Instance() gives null for the
    // rest of this app, and asking twice shows that the first refusal does not clear the way for a
    // new host.
    app->Destroy(&ZANWebService::_instance->gameObject());
    app->RunFrame();
    EXPECT_EQ(ZANWebService::Instance(), nullptr);
    EXPECT_EQ(ZANWebService::Instance(), nullptr) << "not made again either";

    // The next app is a new launch: it gets a host of its own.
    app.reset();
    app.emplace();
    ZANWebService* next = ZANWebService::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(app->FindAll("ZANWebService").size(), 1u);
}

TEST_F(ZANWebServiceTest, ANewHostRaisesItsEventButLeavesTheLogicAsItIs) {
    ASSERT_NE(ZANWebService::Instance(), nullptr);
    // Serves as a witness: the version would move if the card values were installed again.
    const std::uint32_t values = NUX::CORE::Controller::Instance().ValuesVersion();
    app->Destroy(&ZANWebService::_instance->gameObject());
    app->RunFrame();
    // Lifts the mark that a destroyed host leaves behind, so that the same app may make another
    // one.
    NUX::CORE::WebService::applicationIsQuitting = false;  // a new host, same app

    ZANWebService* again = ZANWebService::Instance();
    ASSERT_NE(again, nullptr);
    int raised = 0;
    again->onInitializedDone.Subscribe([&] { ++raised; });
    // Called by hand, because Instance() had already returned the host before there was a
    // listener. The event must come once, although the logic is up already.
    again->Initialize();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(NUX::CORE::Controller::Instance().ValuesVersion(), values)
        << "the card values were installed once";
}

// In a process of its own: nothing has brought hand evaluation up before.
TEST(ZANWebServiceProcess, TheFirstHostBringsHandEvaluationUp) {
    // The threadsafe style runs the test program anew for the child, so the controllers start
    // untouched there. A plain fork would inherit whatever earlier tests had brought up.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code: 0 only if the controller was down before, the host
    // was made, and the controller is up after. Reading a rank of 13 from card 44 checks that the
    // card values themselves are there.
    EXPECT_EXIT(
        {
            const bool before = ZANController::Instance().IsInitialized();
            engine::App app;
            const bool made = ZANWebService::Instance() != nullptr;
            const bool after =
                ZANController::Instance().IsInitialized() && NUX::CORE::Card(44).RankValue() == 13;
            std::exit(!before && made && after ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ZANWebServiceTest, AnObjectAlreadyInTheSceneIsTakenAsItIs) {
    auto& object = app->CreateObject("Placed");
    auto& placed = object.AddComponent<ZANWebService>();
    EXPECT_EQ(ZANWebService::Instance(), &placed);
    // No object of the service's own name was created: the placed component is taken up, and its
    // object is made persistent like a created one.
    EXPECT_TRUE(app->FindAll("ZANWebService").empty());
    EXPECT_TRUE(object.persistent());
}

TEST_F(ZANWebServiceTest, NoAppMeansNoObject) {
    // With no app there is nowhere to put a host, so the answer is null and not a failure.
    app.reset();
    EXPECT_EQ(ZANWebService::Instance(), nullptr);
}

TEST_F(ZANWebServiceTest, AcceptedAppInfoThenPromotionListThenCachedPicture) {
    // Pictures come from a second server, whose address the list carries.
    TestHttpServer pictures({{"/img/a.png", Reply::Answer(200, AsText(PngPicture(8, 8)))}});
    const std::string listWithPicture = R"({"Result":1,"Code":1,"Token":"t k","Data":{"Items":[)"
                                        R"({"GameName":"a","LinkImage":")" +
                                        pictures.Url("/img/a.png") +
                                        R"(","LinkAndroid":"https://store.test/a"}]}})";
    // The token "t k" has a space and the developer name an ampersand on purpose, so that escaping
    // shows in the requests.
    Serve({{"/api/AppInfo", Reply::Answer(200, R"({"Result":1,"Code":1,"Token":"t k",)"
                                               R"("GameName":"Tarvio Poker","DevName":"Dev&Co",)"
                                               R"("Data":{}})")},
           {"/api/PromoteList", Reply::Answer(200, listWithPicture)}});

    ZANWebService* service = ZANWebService::Instance();
    ASSERT_NE(service, nullptr);
    std::vector<std::string> ready;
    int listsDone = 0;
    // Subscribed before the request, so that no event of the chain can be missed.
    service->onResourcePromoteReady.Subscribe(
        [&](const std::string& tag) { ready.push_back(tag); });
    service->onLoadConfigPromoteListDone.Subscribe([&] { ++listsDone; });
    Outcome info;
    service->GetAppInfo(Record(info), "Tarvio Poker", "Dev&Co");
    // The picture is the last link of the chain; once it is ready, the app info and the list must
    // have been dealt with too.
    ASSERT_TRUE(RunUntil([&] { return !ready.empty(); }));

    EXPECT_EQ(info.calls, 1);
    EXPECT_TRUE(info.success);
    EXPECT_EQ(info.code, 1);
    EXPECT_EQ(service->Token(), "t k");
    EXPECT_EQ(listsDone, 1);
    EXPECT_EQ(ready, (std::vector<std::string>{"a"}));

    // What reached the server: escaped values, the signature of the raw ones.
    const std::string appInfo = Target("/api/AppInfo");
    // rfind with position 0 asks whether the target starts with this text. Unescaped, the
    // ampersand in Dev&Co would end the parameter early.
    EXPECT_EQ(appInfo.rfind("/api/AppInfo?GameName=Tarvio%20Poker&DevName=Dev%26Co&Partner=", 0),
              0u)
        << appInfo;
    // The signature is the MD5 of the raw values joined without separators: game name, developer
    // name, "01" and the device identifier. Signing the escaped forms would give another sum.
    const std::string sign =
        NUX::CORE::WebUtils::MD5String("Tarvio PokerDev&Co01" + WebConfig::Instance().DevideID());
    // The token is empty in the first request, since only its reply hands one out.
    EXPECT_NE(appInfo.find("&Token=&Lang=vi&Sign=" + sign + "&Time="), std::string::npos)
        << appInfo;
    const std::string promote = Target("/api/PromoteList");
    EXPECT_NE(promote.find("&Token=t%20k&"), std::string::npos) << promote;

    const auto* item = WebConfig::Instance().PromoteDic.Find("a");
    ASSERT_TRUE(item && item->ImageData);
    EXPECT_EQ(item->ImageData->width, 8u);
    // The cache file is named after the entry's GameName and lies under promote-res in the data
    // folder.
    EXPECT_TRUE(NUX::CORE::FileUtils::LoadImage(temp.path() / "promote-res" / "a.png"));
    EXPECT_EQ(pictures.Requests(), 1);

    // The next accepted list finds the picture in the cache.
    WebConfig::Instance().PromoteDic.Clear();
    ready.clear();
    Outcome again;
    service->GetAppInfo(Record(again), "Tarvio Poker", "Dev&Co");
    // listsDone was not reset: it stands at 1 from the first round, so 2 marks the second list.
    ASSERT_TRUE(RunUntil([&] { return listsDone == 2; }));
    // Read and decoded on the client's worker, then handed over in a frame.
    ASSERT_TRUE(RunUntil([&] {
        const auto* cached = WebConfig::Instance().PromoteDic.Find("a");
        return cached && cached->ImageData;
    }));
    EXPECT_EQ(pictures.Requests(), 1);
}

TEST_F(ZANWebServiceTest, RefusedRepliesAndUnreachableServersFailCleanly) {
    // Two kinds of failure are told apart. Code -2 means that a body came but was not accepted:
    // its text is handed on and onAppInfoFail is raised. Code -1 means that there was no usable
    // reply: the text is empty and the event stays silent. The last two bodies are well-formed
    // JSON, so only their size and their depth can be the reason for refusing them.
    const struct {
        const char* what;
        std::optional<Reply> reply;  // nothing: no server listening
        int code;
        int fails;
    } cases[] = {
        {"malformed", Reply::Answer(200, "{\"Result\":1,\"Code\""), -2, 1},
        {"server error page", Reply::Answer(500, "<html>down</html>"), -2, 1},
        {"not accepted", Reply::Answer(200, R"({"Result":0,"Code":1,"Data":{}})"), -2, 1},
        {"nobody listening", std::nullopt, -1, 0},
        {"too large",
         Reply::Answer(200, R"({"Result":1,"Code":1,"Data":{}})" +
                                std::string(NUX::CORE::WebService::kMaxAppInfoBytes, ' ')),
         -1, 0},
        {"nested too deeply",
         Reply::Answer(200, R"({"Result":1,"Code":1,"Data":{"x":)" + std::string(1000, '[') +
                                std::string(1000, ']') + "}}"),
         -2, 1},
    };
    ZANWebService* service = ZANWebService::Instance();
    ASSERT_NE(service, nullptr);
    int fails = 0;
    service->onAppInfoFail.Subscribe([&] { ++fails; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fails = 0;
        if (c.reply) {
            Serve({{"/api/AppInfo", *c.reply}});
        } else {
            // A port where nothing listens, so that the connection itself fails.
            WebConfig::Instance().SetWsAPI(
                "http://127.0.0.1:" + std::to_string(TestHttpServer::UnusedPort()) + "/api/");
        }
        Outcome info;
        service->GetAppInfo(Record(info), "g", "d");
        ASSERT_TRUE(RunUntil([&] { return info.calls > 0; }));
        EXPECT_FALSE(info.success);
        EXPECT_EQ(info.code, c.code);
        // The body is expected only for -2; the oversized reply had one too, but it counts as no
        // reply.
        EXPECT_EQ(info.text, c.reply && c.code == -2 ? c.reply->body : "");
        EXPECT_EQ(fails, c.fails);
        EXPECT_EQ(service->Token(), "");
    }
}

TEST_F(ZANWebServiceTest, ASilentServerTimesOut) {
    Serve({{"/api/AppInfo", Reply::Silent()}});
    ZANWebService* service = ZANWebService::Instance();
    ASSERT_NE(service, nullptr);
    // Far below the 5 s of RunUntil, so the request's own limit must be what ends the wait.
    service->SetRequestTimeoutSeconds(0.2);
    Outcome info;
    service->GetAppInfo(Record(info), "g", "d");
    ASSERT_TRUE(RunUntil([&] { return info.calls > 0; }));
    EXPECT_EQ(info.code, -1);
    EXPECT_EQ(info.text, "");
}

TEST_F(ZANWebServiceTest, ListWithAnotherTokenLeavesTheOldList) {
    Serve(
        {{"/api/AppInfo", Reply::Answer(200, R"({"Result":1,"Code":1,"Token":"mine","Data":{}})")},
         {"/api/PromoteList",
          Reply::Answer(200, R"({"Result":1,"Code":1,"Token":"theirs","Data":{"Items":[)"
                             R"({"GameName":"x","LinkImage":"http://127.0.0.1:1/x.png"}]}})")}});
    // An entry from before: it must survive, since the list's token "theirs" does not match "mine"
    // from the app info.
    WebConfig::Instance().PromoteDic.Set("kept", {"kept", "", "", nullptr});
    ZANWebService* service = ZANWebService::Instance();
    ASSERT_NE(service, nullptr);
    int listsDone = 0;
    service->onLoadConfigPromoteListDone.Subscribe([&] { ++listsDone; });
    Outcome info;
    service->GetAppInfo(Record(info), "g", "d");
    // The second request shows that the list was asked for. The frames after it leave time for its
    // reply to be handled, as the absence of a change proves nothing before then.
    ASSERT_TRUE(RunUntil([&] { return server->Requests() >= 2; }));
    for (int i = 0; i < 30; ++i) {
        app->RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(info.success);
    EXPECT_EQ(listsDone, 0);
    EXPECT_EQ(WebConfig::Instance().PromoteDic.Keys(), (std::vector<std::string>{"kept"}));
}

// The list's pictures, each served as it is at its own address.
std::string ListOf(const std::vector<std::pair<std::string, std::string>>& pictures) {
    std::string items;
    for (const auto& [name, url] : pictures) {
        // Names and addresses go into the JSON as they are, so they must not hold quotes or
        // backslashes. The comma is left out before the first entry.
        items += (items.empty() ? "" : ",") + std::string(R"({"GameName":")") + name +
                 R"(","LinkImage":")" + url + R"("})";
    }
    return R"({"Result":1,"Code":1,"Token":"t","Data":{"Items":[)" + items + "]}}";
}

// 2,000 entries on a silent server once opened 2,008 descriptors for good.
TEST_F(ZANWebServiceTest, PictureDownloadsEndAndRunAFewAtATime) {
    TestHttpServer pictures({{"/img", Reply::Silent()}});
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 0; i < 40; ++i) {
        // Each entry gets an address of its own, such as /img?7 for g7, while all of them reach
        // the one silent route.
        entries.emplace_back("g" + std::to_string(i), pictures.Url("/img?" + std::to_string(i)));
    }
    Serve({{"/api/AppInfo", Reply::Answer(200, R"({"Result":1,"Code":1,"Token":"t","Data":{}})")},
           {"/api/PromoteList", Reply::Answer(200, ListOf(entries))}});
    ZANWebService* service = ZANWebService::Instance();
    ASSERT_NE(service, nullptr);
    // Every picture here ends by timing out, and a short limit frees the slots quickly enough for
    // the whole queue to pass within RunUntil's 5 s.
    service->SetPictureTimeoutSeconds(0.05);
    Outcome info;
    service->GetAppInfo(Record(info), "g", "d");
    std::size_t mostAtOnce = 0;
    ASSERT_TRUE(RunUntil([&] {
        // Sampled once per frame, so the peak is the highest number of transfers seen between
        // frames.
        mostAtOnce = std::max(mostAtOnce, http.Pending());
        return pictures.Requests() ==
                   static_cast<int>(NUX::CORE::WebService::kMaxPicturesPerList) &&
               http.Pending() == 0;
    }));
    EXPECT_LE(mostAtOnce, NUX::CORE::WebService::kMaxPictureDownloads);
    // Further frames show that it really has ended: no request beyond the limit per list is
    // started later.
    for (int i = 0; i < 20; ++i) {
        app->RunFrame();
    }
    EXPECT_EQ(pictures.Requests(), static_cast<int>(NUX::CORE::WebService::kMaxPicturesPerList));
    EXPECT_EQ(http.Pending(), 0u);
    // The entry stays in the list without its picture.
    EXPECT_FALSE(WebConfig::Instance().PromoteDic.Find("g0")->ImageData);
}

TEST_F(ZANWebServiceTest, OnlyPicturesThatDecodeAreKept) {
    std::vector<std::uint8_t> damaged = PngPicture(8, 8);
    // A PNG ends with a 12-byte IEND chunk, and the chunk before it with a 4-byte checksum, so 20
    // bytes from the end lies in that chunk's data. Flipping all bits makes sure the byte differs.
    damaged[damaged.size() - 20] ^= 0xFF;  // inside the pixel data
    std::string oversized = AsText(PngPicture(8, 8));
    // A good picture padded to one byte over the limit, so its size alone is the reason to refuse
    // it.
    oversized.resize(NUX::CORE::Picture::kMaxBytes + 1, '\0');
    TestHttpServer pictures(
        {{"/good", Reply::Answer(200, AsText(PngPicture(8, 8)))},
         {"/header-only", Reply::Answer(200, NUX::CORE::testing::PngText(8, 8))},
         {"/damaged", Reply::Answer(200, AsText(damaged))},
         {"/oversized", Reply::Answer(200, oversized)}});
    Serve({{"/api/AppInfo", Reply::Answer(200, R"({"Result":1,"Code":1,"Token":"t","Data":{}})")},
           {"/api/PromoteList",
            Reply::Answer(200, ListOf({{"good", pictures.Url("/good")},
                                       {"header-only", pictures.Url("/header-only")},
                                       {"damaged", pictures.Url("/damaged")},
                                       {"oversized", pictures.Url("/oversized")}}))}});
    ZANWebService* service = ZANWebService::Instance();
    ASSERT_NE(service, nullptr);
    std::vector<std::string> ready;
    service->onResourcePromoteReady.Subscribe(
        [&](const std::string& tag) { ready.push_back(tag); });
    Outcome info;
    service->GetAppInfo(Record(info), "g", "d");
    // This means only that the transfers are over; decoding may still be running, hence the wait
    // below and then a frame to hand the results over.
    ASSERT_TRUE(RunUntil([&] { return pictures.Requests() == 4 && http.Pending() == 0; }));
    service->WaitForPictures();  // decoded on the client's worker
    app->RunFrame();
    EXPECT_EQ(ready, (std::vector<std::string>{"good"}));
    for (const char* name : {"header-only", "damaged", "oversized"}) {
        // A refused picture leaves its entry in the list, but neither image data nor a cache file.
        EXPECT_FALSE(WebConfig::Instance().PromoteDic.Find(name)->ImageData) << name;
        EXPECT_FALSE(
            std::filesystem::exists(temp.path() / "promote-res" / (std::string(name) + ".png")))
            << name;
    }
}

TEST_F(ZANWebServiceTest, RequestsRunOnTheRuntimesHttpAndEndWithTheClient) {
    Serve({{"/api/AppInfo", Reply::Silent()}});
    ZANWebService* service = ZANWebService::Instance();
    ASSERT_NE(service, nullptr);
    Outcome info;
    service->GetAppInfo(Record(info), "g", "d");
    // The request shows up in the fixture's own Http at once, before any frame has run.
    EXPECT_EQ(http.Pending(), 1u) << "no private HTTP stack";
    app->Destroy(&service->gameObject());
    app->RunFrame();
    EXPECT_EQ(http.Pending(), 0u) << "the transfer went with its client";
    // The callback is dropped, not called with a failure, so nothing reaches back to a caller
    // after the client is gone.
    EXPECT_EQ(info.calls, 0);
}

TEST_F(ZANWebServiceTest, WithoutHttpRequestsFailAtOnce) {
    // Uninstalls the runtime's Http before the service is made. The server below would give an
    // acceptable reply, so the code -1 can only come from the missing Http.
    httpInstalled.reset();
    ZANWebService* service = ZANWebService::Instance();
    ASSERT_NE(service, nullptr);
    Serve({{"/api/AppInfo", Reply::Answer(200, R"({"Result":1,"Code":1,"Data":{}})")}});
    Outcome info;
    service->GetAppInfo(Record(info), "g", "d");
    ASSERT_TRUE(RunUntil([&] { return info.calls > 0; }));
    EXPECT_EQ(info.code, -1);
    // The request never left the client.
    EXPECT_EQ(server->Requests(), 0);
}

TEST_F(ZANWebServiceTest, SceneGlueHandsTheAppInfoToTheGameManager) {
    ZANWebService* service = ZANWebService::Instance();
    ASSERT_NE(service, nullptr);
    int before = 0;
    service->onAppInfoDone.Subscribe([&] { ++before; });
    app->CreateObject("GameManager").AddComponent<ZANGameManager>();
    app->RunFrame();  // Awake registers the live manager
    ASSERT_TRUE(ZANGameManager::instance);

    app->CreateObject("Glue").AddComponent<ZANWebservices>();
    app->RunFrame();  // Start
    // One listener before and one after: the glue replaces what was subscribed and does not add to
    // it.
    EXPECT_EQ(service->onAppInfoDone.Count(), 1u) << "taken over by the glue";
    // Raised by hand with success and code 1, as an accepted reply would; the earlier listener
    // must stay silent.
    service->onAppInfo("", true, 1);
    EXPECT_EQ(before, 0);
    EXPECT_TRUE(ZANController::Instance().IsInitialized());
}

TEST(ReplyLink, OnlyWebLinksAreOpened) {
    // Refused before anything is started.
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "market://x",
                            "-oProxyCommand=x", "http://"}) {
        EXPECT_FALSE(OpenReplyLink(url)) << url;
    }
}

}  // namespace
}  // namespace NUX::TARVIO
