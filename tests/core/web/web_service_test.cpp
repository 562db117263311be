/*
 * Drives a WebService through a fake HTTP client, frame by frame, and checks what reaches
 * callbacks, events, the promotion dictionary and the picture cache. An accepted app info reply
 * sets the token and asks for the promotion list, an accepted list fills WebConfig's dictionary,
 * and the listed pictures then come from the cache folder or a download. Code 1 stands for
 * acceptance, -1 for a request that failed and -2 for a reply that was refused. The dictionary
 * lives in the shared WebConfig, so the fixture clears it before and after each test. Nothing is
 * delivered until Poll runs.
 */
#include "core/web/WebService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "core/web/FileUtils.h"
#include "core/web/WebConfig.h"
#include "tests/core/web/FakeHttpClient.h"
#include "tests/core/web/PngSample.h"
#include "tests/engine/services/TempFolder.h"

namespace NUX::CORE {
namespace {

using testing::FakeHttpClient;
using testing::PngText;

constexpr const char* kApi = "http://ws.test/api/";
constexpr const char* kAppInfo = "http://ws.test/api/AppInfo";
constexpr const char* kPromote = "http://ws.test/api/PromoteList";

// The names differ from the "g" and "d" the tests send, which shows whether the follow-up request
// takes them from the reply. The space and the "&" in them need escaping there.
const std::string kAcceptedInfo =
    R"({"Result":1,"Code":1,"Token":"tok","GameName":"Tarvio Poker","DevName":"Dev&Co","Data":{}})";

// Both arguments go into the JSON as they are: items must be objects already joined by commas, and
// an empty string gives an empty list.
std::string PromoteReply(const std::string& token, const std::string& items) {
    return R"({"Result":1,"Code":1,"Token":")" + token + R"(","Data":{"Items":[)" + items + "]}}";
}

std::string Item(const std::string& name, const std::string& image) {
    return R"({"GameName":")" + name + R"(","LinkImage":")" + image +
           R"(","LinkAndroid":"https://store.test/)" + name + R"("})";
}

// What a request callback reported. The starting code 0 is none of the codes expected by the
// tests, so a callback that didn't come can't pass for an answer, and calls also shows one that
// came twice.
struct Outcome {
    int calls = 0;
    std::string text;
    bool success = false;
    int code = 0;
};

class WebServiceFlow : public ::testing::Test {
  protected:
    // The config and the device source are set before Initialize, which reads the device record,
    // and the subscriptions are made first as well so that no event is missed.
    void SetUp() override {
        WebConfig& config = WebConfig::Instance();
        config.SetWsAPI(kApi);
        config.PromoteDic.Clear();
        config.SetPhoneInfoSource([] { return PhoneInfos{"com.tarvio.test", "1", "DEV", "", ""}; });
        service.SetDataFolder(temp.path());
        service.onAppInfoFail.Subscribe([this] { ++appInfoFails; });
        service.onLoadConfigPromoteListDone.Subscribe([this] { ++listsDone; });
        service.onResourcePromoteReady.Subscribe(
            [this](const std::string& tag) { ready.push_back(tag); });
        service.Initialize();
    }
    // The config outlives the fixture, so entries and the device source would otherwise leak into
    // the next test.
    void TearDown() override {
        WebConfig::Instance().PromoteDic.Clear();
        WebConfig::Instance().SetPhoneInfoSource({});
    }

    // Answers from the table; addresses in `held` wait for Release().
    FakeHttpClient& Serve(std::map<std::string, HttpResult> replies,
                          std::set<std::string> held = {}) {
        // The service owns the client, so the returned reference is good until the next Serve
        // replaces it. The log is shared by successive clients, and a test that counts requests
        // per case has to clear it.
        auto client = std::make_unique<FakeHttpClient>(std::move(replies), log, std::move(held));
        FakeHttpClient& fake = *client;
        service.SetHttpClient(std::move(client));
        return fake;
    }
    // Frames of the game; the pictures checked on the worker are done by
    // each, so that every outcome comes at a known frame.
    void Run(int frames = 6) {
        // Waiting comes before the poll so that a picture finished on the worker is handed out in
        // the same frame. A chain such as app info, list and pictures needs several frames, since
        // each reply starts the next step.
        for (int i = 0; i < frames; ++i) {
            service.WaitForPictures();
            service.Poll();
        }
    }
    // The callback keeps a reference to the outcome, so the outcome has to live until the request
    // has been answered. Tests that loop over cases therefore run the frames inside the loop body.
    WebService::RequestCallback Record(Outcome& outcome) {
        return [&outcome](const std::string& text, bool success, int code) {
            ++outcome.calls;
            outcome.text = text;
            outcome.success = success;
            outcome.code = code;
        };
    }
    // Counts by prefix because API links carry a query with changing parts such as the time.
    int Requested(const std::string& prefix) const {
        int n = 0;
        for (const auto& url : log->urls) {
            n += url.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }
    PromoteDictionary& Dic() { return WebConfig::Instance().PromoteDic; }

    // Members are destroyed in reverse order, so the folder and the log are still there while the
    // service shuts down.
    engine::testing::TempFolder temp;
    std::shared_ptr<FakeHttpClient::Log> log = std::make_shared<FakeHttpClient::Log>();
    WebService service;
    int appInfoFails = 0;
    int listsDone = 0;
    std::vector<std::string> ready;
};

TEST_F(WebServiceFlow, AcceptedAppInfoThenPromotionListThenPictures) {
    Serve({{kAppInfo, FakeHttpClient::Ok(kAcceptedInfo)},
           {kPromote,
            FakeHttpClient::Ok(PromoteReply("tok", Item("a", "http://img.test/a.png") + "," +
                                                       Item("b", "http://img.test/b.png")))},
           {"http://img.test/a.png", FakeHttpClient::Ok(PngText(2, 2, 1))},
           {"http://img.test/b.png", FakeHttpClient::Ok(PngText(4, 4, 2))}});
    Outcome info;
    // This one call sets off the whole chain. The test doesn't ask for the list or the pictures
    // itself.
    service.GetAppInfo(Record(info), "g", "d");
    Run();

    EXPECT_EQ(info.calls, 1);
    EXPECT_TRUE(info.success);
    EXPECT_EQ(info.code, 1);
    EXPECT_EQ(info.text, kAcceptedInfo);
    EXPECT_EQ(service.Token(), "tok");
    EXPECT_EQ(appInfoFails, 0);
    EXPECT_EQ(listsDone, 1);

    // The list is asked for with the reply's names, escaped, and the new token.
    ASSERT_EQ(Requested(kPromote), 1);
    // Requests are logged in the order they were sent, with the options at the same index: 0 is
    // the app info, 1 the list, and the pictures follow.
    const std::string& listUrl = log->urls[1];
    EXPECT_NE(listUrl.find("PromoteList?GameName=Tarvio%20Poker&DevName=Dev%26Co&"),
              std::string::npos)
        << listUrl;
    EXPECT_NE(listUrl.find("&Token=tok&"), std::string::npos);
    EXPECT_EQ(log->options[0].timeoutSeconds, 3);
    EXPECT_EQ(log->options[0].maxBodyBytes, WebService::kMaxAppInfoBytes);
    EXPECT_EQ(log->options[1].timeoutSeconds, 3);
    EXPECT_EQ(log->options[1].maxBodyBytes, WebService::kMaxPromoteListBytes);

    EXPECT_EQ(Dic().Keys(), (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(Dic().Find("a")->ImageData);
    // The two pictures differ in size, 2 and 4 pixels wide, so a mix-up between the entries would
    // show.
    EXPECT_EQ(Dic().Find("b")->ImageData->width, 4u);
    EXPECT_EQ(Dic().Find("a")->LinkAndroid, "https://store.test/a");
    EXPECT_EQ(ready, (std::vector<std::string>{"a", "b"}));
    // Pictures end on a time-out or when they crawl, and are capped.
    const HttpOptions& picture = log->options.back();
    EXPECT_EQ(picture.timeoutSeconds, WebService::kPictureTimeoutSeconds);
    EXPECT_EQ(picture.maxBodyBytes, Picture::kMaxBytes);
    EXPECT_GT(picture.lowSpeedBytesPerSecond, 0);
    EXPECT_GT(picture.lowSpeedSeconds, 0);
    EXPECT_TRUE(FileUtils::LoadImage(service.PromoteFolder() / "a.png"));
    EXPECT_TRUE(FileUtils::LoadImage(temp.path() / "promote-res" / "b.png"));
}

TEST_F(WebServiceFlow, RefusedAppInfoRaisesFailWithCodeMinusTwo) {
    // Result and Code must both be 1 and Data must be present. The last case carries a token but
    // no Data, which shows that a refused reply doesn't replace the token the service holds.
    const struct {
        const char* what;
        HttpResult reply;
    } cases[] = {
        {"malformed", FakeHttpClient::Ok("{\"Result\":1,")},
        {"html error page", FakeHttpClient::Ok("<html>oops</html>", 500)},
        {"result 0", FakeHttpClient::Ok(R"({"Result":0,"Code":1,"Data":{}})")},
        {"code 2", FakeHttpClient::Ok(R"({"Result":1,"Code":2,"Data":{}})")},
        {"no data", FakeHttpClient::Ok(R"({"Result":1,"Code":1,"Token":"t"})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Log and counter are reset because the service and the log stay the same through the
        // cases.
        log->urls.clear();
        appInfoFails = 0;
        service.SetToken("old");
        Serve({{kAppInfo, c.reply}});
        Outcome info;
        service.GetAppInfo(Record(info), "g", "d");
        Run();
        EXPECT_EQ(info.calls, 1);
        EXPECT_FALSE(info.success);
        EXPECT_EQ(info.code, -2);
        // A refused reply still reaches the caller word for word, unlike a network error, which
        // gives an empty text.
        EXPECT_EQ(info.text, c.reply.Text());
        EXPECT_EQ(appInfoFails, 1);
        EXPECT_EQ(service.Token(), "old");
        EXPECT_EQ(Requested(kPromote), 0);
    }
}

TEST_F(WebServiceFlow, NetworkErrorGivesEmptyTextAndMinusOne) {
    Serve({});  // every address unreachable
    // Two requests are open at the same time, and each has to report to its own callback.
    Outcome info, list;
    service.GetAppInfo(Record(info), "g", "d");
    service.GetPromoteList(Record(list), "g", "d");
    Run();
    EXPECT_EQ(info.calls, 1);
    EXPECT_EQ(info.text, "");
    EXPECT_FALSE(info.success);
    EXPECT_EQ(info.code, -1);
    EXPECT_EQ(list.code, -1);
    // The fail event belongs to refused replies; a request that got no reply doesn't raise it.
    EXPECT_EQ(appInfoFails, 0);
}

TEST_F(WebServiceFlow, WithoutABaseUrlNothingIsSentAndRequestsFailWithMinusOne) {
    // Cleared after SetUp, which had set a working address. The fake would answer the request, so
    // an empty log shows that it wasn't sent.
    WebConfig::Instance().SetWsAPI("");
    Serve({{kAppInfo, FakeHttpClient::Ok(kAcceptedInfo)}});
    Outcome info;
    service.GetAppInfo(Record(info), "g", "d");
    EXPECT_EQ(info.calls, 0);  // reported from the next poll, not from inside the call
    Run();
    EXPECT_TRUE(log->urls.empty());
    EXPECT_EQ(info.calls, 1);
    EXPECT_EQ(info.code, -1);
}

TEST_F(WebServiceFlow, PromotionListWithAnotherTokenIsRefusedAndKeepsTheList) {
    // The entry has to survive all the cases below: the dictionary may be changed only once a
    // reply has been accepted.
    Dic().Set("kept", {"kept", "", "", nullptr});
    service.SetToken("tok");
    // The list must carry the token the service holds, here "tok". A reply without a token reads
    // as an empty one and fails the same comparison.
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"other token", PromoteReply("evil", Item("x", "http://img.test/x.png"))},
        {"no token", R"({"Result":1,"Code":1,"Data":{"Items":[]}})"},
        {"no data", R"({"Result":1,"Code":1,"Token":"tok"})"},
        {"malformed", "{{"},
        {"code 0", R"({"Result":1,"Code":0,"Token":"tok","Data":{}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Serve({{kPromote, FakeHttpClient::Ok(c.body)}});
        Outcome list;
        service.GetPromoteList(Record(list), "g", "d");
        Run();
        EXPECT_EQ(list.code, -2);
        EXPECT_FALSE(list.success);
        EXPECT_EQ(list.text, c.body);
        EXPECT_EQ(Dic().Keys(), (std::vector<std::string>{"kept"}));
    }
}

TEST_F(WebServiceFlow, DuplicateNamesKeepOneEntryHoldingTheLaterItem) {
    service.SetToken("tok");
    // Only the list has an answer, so the picture downloads fail, which must leave the entries
    // themselves in place.
    Serve({{kPromote,
            FakeHttpClient::Ok(PromoteReply("tok", Item("a", "http://img.test/1.png") + "," +
                                                       Item("b", "http://img.test/b.png") + "," +
                                                       Item("a", "http://img.test/2.png")))}});
    Dic().Set("old", {"old", "", "", nullptr});
    Outcome list;
    service.GetPromoteList(Record(list), "g", "d");
    Run();
    EXPECT_TRUE(list.success);
    EXPECT_EQ(list.code, 1);
    // "old" is gone because an accepted list replaces the previous one. "a" keeps the first place
    // although its later item came third.
    EXPECT_EQ(Dic().Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Dic().Find("a")->LinkImage, "http://img.test/2.png");
}

TEST_F(WebServiceFlow, CachedPictureIsUsedWithoutADownload) {
    // The sizes tell the sources apart: 7 pixels wide means the cache, 3 means the download. The
    // address of "a" has no answer in the table, so a needless download would show in the log.
    auto cached = Picture::FromPng(testing::PngSample(7, 7));
    ASSERT_TRUE(FileUtils::SaveImage(temp.path() / "promote-res" / "a.png", cached));
    Dic().Set("a", {"a", "http://img.test/a.png", "", nullptr});
    Dic().Set("b", {"b", "http://img.test/b.png", "", nullptr});
    Serve({{"http://img.test/b.png", FakeHttpClient::Ok(PngText(3, 3))}});
    // Calling the handler directly skips the list request and works on the entries set above.
    service.onPromoteList("", true, 1);
    Run();
    EXPECT_EQ(log->urls, (std::vector<std::string>{"http://img.test/b.png"}));
    ASSERT_TRUE(Dic().Find("a")->ImageData);
    EXPECT_EQ(Dic().Find("a")->ImageData->width, 7u);
    EXPECT_EQ(Dic().Find("b")->ImageData->width, 3u);
}

TEST_F(WebServiceFlow, OnlyAnAcceptedListFetchesPictures) {
    Dic().Set("a", {"a", "http://img.test/a.png", "", nullptr});
    Serve({{"http://img.test/a.png", FakeHttpClient::Ok(PngText(3, 3))}});
    // The item has a link that would work, so nothing but the refusal keeps the log empty.
    service.onPromoteList("", false, -2);
    Run();
    EXPECT_TRUE(log->urls.empty());
    EXPECT_EQ(listsDone, 0);
}

TEST_F(WebServiceFlow, UnsafeNamesAreNeitherReadFromNorWrittenToTheCache) {
    // A picture planted where "../x" would point must not be picked up.
    auto planted = Picture::FromPng(testing::PngSample(9, 9));
    ASSERT_TRUE(FileUtils::SaveImage(temp.path() / "x.png", planted));
    // Joined to the cache folder, "../x" with its extension would lead to x.png one level up,
    // where the planted picture lies.
    const std::vector<std::string> names = {"../x", "a/b", "..", "c\\d", "tab\tname", ""};
    for (const auto& name : names) {
        Dic().Set(name, {name, "http://img.test/p.png", "", nullptr});
    }
    Serve({{"http://img.test/p.png", FakeHttpClient::Ok(PngText(5, 5))}});
    service.onPromoteList("", true, 1);
    Run();
    // The six names share one address, yet each entry sends its own request.
    EXPECT_EQ(Requested("http://img.test/p.png"), static_cast<int>(names.size()));
    for (const auto& name : names) {
        ASSERT_TRUE(Dic().Find(name)->ImageData) << name;
        EXPECT_EQ(Dic().Find(name)->ImageData->width, 5u) << name;  // downloaded, not planted
    }
    EXPECT_EQ(ready, names);  // kept in memory and announced
    EXPECT_EQ(FileUtils::LoadImage(temp.path() / "x.png")->width, 9u);  // untouched
    // None of the names may become a file name, so not even the folder is created.
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "promote-res"));
}

TEST_F(WebServiceFlow, FailedOrRefusedPicturesLeaveTheItemWithoutOne) {
    // The 404 case has a proper picture as its body, so the status alone has to refuse it. The
    // last two links aren't http or https and must be dropped before a request is made.
    const struct {
        const char* what;
        std::string link;
        std::map<std::string, HttpResult> replies;
        bool requested;
    } cases[] = {
        {"server error",
         "http://img.test/a.png",
         {{"http://img.test/a.png", FakeHttpClient::Ok(PngText(2, 2), 404)}},
         true},
        {"not a picture",
         "http://img.test/a.png",
         {{"http://img.test/a.png", FakeHttpClient::Ok("<html/>")}},
         true},
        {"unreachable", "http://img.test/a.png", {}, true},
        {"local file link", "file:///etc/passwd", {}, false},
        {"empty link", "", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset the requests of earlier cases would count for the cases that expect
        // none.
        log->urls.clear();
        ready.clear();
        Dic().Clear();
        Dic().Set("a", {"a", c.link, "", nullptr});
        Serve(c.replies);
        service.onPromoteList("", true, 1);
        Run();
        EXPECT_EQ(!log->urls.empty(), c.requested);
        EXPECT_FALSE(Dic().Find("a")->ImageData);
        EXPECT_TRUE(ready.empty());
    }
}

TEST_F(WebServiceFlow, APictureForANameNoLongerListedIsDropped) {
    Dic().Set("a", {"a", "http://img.test/a.png", "", nullptr});
    Serve({{"http://img.test/a.png", FakeHttpClient::Ok(PngText(2, 2))}});
    service.onPromoteList("", true, 1);
    // The order matters: the handler has taken up the entry, but no poll has run yet, so the
    // result comes back to a dictionary that no longer has the name.
    Dic().Clear();  // a new list arrived meanwhile
    Run();
    EXPECT_TRUE(ready.empty());
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "promote-res" / "a.png"));
}

// A list of pictures from a server that never answers once held a
// descriptor per entry for good.
TEST_F(WebServiceFlow, PicturesRunAFewAtATimeForTheFirstEntriesOnly) {
    std::map<std::string, HttpResult> replies;
    std::set<std::string> held;
    // More entries than one list may fetch. With 32 as the cap, g0 to g31 get a picture and g32 to
    // g39 don't.
    constexpr int kEntries = 40;
    for (int i = 0; i < kEntries; ++i) {
        const std::string name = "g" + std::to_string(i);
        const std::string url = "http://img.test/" + name + ".png";
        Dic().Set(name, {name, url, "", nullptr});
        replies[url] = FakeHttpClient::Ok(PngText(2, 2));
        held.insert(url);
    }
    FakeHttpClient& fake = Serve(replies, held);
    service.onPromoteList("", true, 1);
    // The held downloads keep their places through these frames, so further polls must not start
    // more.
    Run();
    EXPECT_EQ(log->urls.size(), WebService::kMaxPictureDownloads);
    EXPECT_EQ(log->running, static_cast<int>(WebService::kMaxPictureDownloads));

    fake.Release();
    // 32 pictures at four a time take at least eight rounds, and 50 frames leave ample room for
    // them.
    Run(50);
    EXPECT_EQ(log->urls.size(), WebService::kMaxPicturesPerList);
    // The highest number at one time, over the whole test, so a short burst after the release
    // would be caught too.
    EXPECT_EQ(log->mostRunning, static_cast<int>(WebService::kMaxPictureDownloads));
    EXPECT_EQ(ready.size(), WebService::kMaxPicturesPerList);
    // In list order: the first entries have theirs, the rest none.
    EXPECT_EQ(log->urls.front(), "http://img.test/g0.png");
    EXPECT_EQ(log->urls.back(), "http://img.test/g31.png");
    EXPECT_TRUE(Dic().Find("g31")->ImageData);
    EXPECT_FALSE(Dic().Find("g32")->ImageData);
}

TEST_F(WebServiceFlow, ANewListDropsPicturesStillWaitingForTheOldOne) {
    std::map<std::string, HttpResult> replies;
    std::set<std::string> held;
    for (const char* name : {"a1", "a2", "a3", "a4", "a5", "a6", "b1"}) {
        const std::string url = std::string("http://img.test/") + name + ".png";
        replies[url] = FakeHttpClient::Ok(PngText(2, 2));
        held.insert(url);
    }
    // With the downloads held, the first list stays half done: a1 to a4 are running while a5 and
    // a6 wait.
    FakeHttpClient& fake = Serve(replies, held);
    for (const char* name : {"a1", "a2", "a3", "a4", "a5", "a6"}) {
        Dic().Set(name, {name, std::string("http://img.test/") + name + ".png", "", nullptr});
    }
    service.onPromoteList("", true, 1);
    Run(1);  // none cached: the first four downloads start, the rest wait
    Outcome other;
    // A direct request for an address that the old list is waiting for as well. Dropping the
    // list's own wait for a6 must not take this one with it.
    service.DownloadImage(
        [&](const PicturePtr& picture, bool ok, const std::string&) {
            ++other.calls;
            other.success = ok && picture;
        },
        "http://img.test/a6.png", "mine");  // asked for by someone else: kept
    Dic().Clear();
    Dic().Set("b1", {"b1", "http://img.test/b1.png", "", nullptr});
    service.onPromoteList("", true, 1);
    fake.Release();
    Run(20);
    // a5 is missing because it was still waiting when the new list came. a6 appears once, for the
    // direct request, and goes ahead of b1 because it was queued earlier.
    EXPECT_EQ(log->urls,
              (std::vector<std::string>{"http://img.test/a1.png", "http://img.test/a2.png",
                                        "http://img.test/a3.png", "http://img.test/a4.png",
                                        "http://img.test/a6.png", "http://img.test/b1.png"}));
    EXPECT_EQ(other.calls, 1);
    EXPECT_TRUE(other.success);
    // a1 to a4 were already under way and finish, but their names are no longer listed, so they
    // aren't announced.
    EXPECT_EQ(ready, (std::vector<std::string>{"b1"}));
}

TEST_F(WebServiceFlow, RepliesOverTheirCapOrTooDeepFail) {
    service.SetToken("tok");
    // Two levels from the reply and its Data plus kMaxReplyDepth brackets go two over the limit.
    const std::string deep = R"({"Result":1,"Code":1,"Token":"tok","Data":{"Items":[],"x":)" +
                             std::string(kMaxReplyDepth, '[') + std::string(kMaxReplyDepth, ']') +
                             "}}";
    // Spaces after a JSON value are valid, so the size alone makes the padded replies fail. They
    // end with -1 like a failed request, whereas the reply that is too deep arrives and is refused
    // with -2.
    const std::string padding(WebService::kMaxPromoteListBytes, ' ');
    const struct {
        const char* what;
        std::string appInfo;
        std::string list;
        int code;
    } cases[] = {
        {"app information too large",
         kAcceptedInfo + std::string(WebService::kMaxAppInfoBytes, ' '), "", -1},
        {"list too large", kAcceptedInfo, PromoteReply("tok", "") + padding, -1},
        {"list too deep", kAcceptedInfo, deep, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dic().Clear();
        Dic().Set("kept", {"kept", "", "", nullptr});
        Serve({{kAppInfo, FakeHttpClient::Ok(c.appInfo)}, {kPromote, FakeHttpClient::Ok(c.list)}});
        Outcome info, list;
        service.GetAppInfo(Record(info), "g", "d");
        service.GetPromoteList(Record(list), "g", "d");
        Run();
        // An empty list body marks the case in which the app info is the reply meant to fail.
        const Outcome& failed = c.list.empty() ? info : list;
        EXPECT_FALSE(failed.success);
        EXPECT_EQ(failed.code, c.code);
        // In the list cases the accepted app info also asks for the list by itself, so the entry
        // has to survive two bad replies. The oversized list has no items and would have emptied
        // the dictionary.
        EXPECT_EQ(Dic().Keys(), (std::vector<std::string>{"kept"}));
    }
}

TEST_F(WebServiceFlow, PicturesMustDecodeAndStayWithinTheirLimits) {
    // The host's decoder refuses 3-pixel-wide pictures here.
    service.SetPictureDecoder(
        [](const Picture& picture, std::vector<std::uint8_t>*) { return picture.width != 3; });
    // The stored file is a readable PNG, 3 pixels wide, so the decoder is what turns it down.
    ASSERT_TRUE(FileUtils::SaveImage(temp.path() / "promote-res" / "cached.png",
                                     Picture::FromPng(testing::PngSample(3, 3))));
    std::string oversized = PngText(4, 4);
    // Zeros after a valid picture bring the body to one byte over the cap.
    oversized.resize(Picture::kMaxBytes + 1, '\0');
    const struct {
        const char* name;
        std::string body;
        bool kept;
    } cases[] = {
        {"good", PngText(4, 4), true},   {"undecodable", PngText(3, 3), false},
        {"cached", PngText(5, 5), true},  // the cached one does not decode: downloaded
        {"oversized", oversized, false}, {"too many pixels", PngText(2048, 1025), false},
    };
    std::map<std::string, HttpResult> replies;
    for (const auto& c : cases) {
        const std::string url = std::string("http://img.test/") + c.name + ".png";
        Dic().Set(c.name, {c.name, url, "", nullptr});
        replies[url] = FakeHttpClient::Ok(c.body);
    }
    Serve(replies);
    service.onPromoteList("", true, 1);
    Run(10);
    for (const auto& c : cases) {
        // Memory and disk have to agree: a refused picture leaves neither an entry's image nor a
        // file in the cache.
        EXPECT_EQ(Dic().Find(c.name)->ImageData != nullptr, c.kept) << c.name;
        EXPECT_EQ(
            std::filesystem::exists(temp.path() / "promote-res" / (std::string(c.name) + ".png")),
            c.kept)
            << c.name;
    }
    EXPECT_EQ(Dic().Find("cached")->ImageData->width, 5u);
}

// A picture may be built to take seconds to decode: the decoder runs on the
// service's worker, polls go on meanwhile, and the entry gets its picture
// (announced, for the panel to show) at the first poll after it is done.
TEST_F(WebServiceFlow, PicturesAreDecodedOffThePollingThread) {
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::mutex seen;
    std::set<std::thread::id> decodedOn;
    // The decoder blocks until the gate opens, which holds the worker at a known point. The future
    // is captured by copy, the rest by reference to locals of this test.
    service.SetPictureDecoder([&, open](const Picture& picture, std::vector<std::uint8_t>* pixels) {
        open.wait();
        {
            // The set is filled on the worker and read by the test's own thread, so both take the
            // lock.
            const std::lock_guard lock(seen);
            decodedOn.insert(std::this_thread::get_id());
        }
        // The pixel buffer is null when the caller wants no pixels back. Otherwise it takes four
        // bytes per pixel; the value 7 is arbitrary, as only the size is checked.
        if (pixels != nullptr) {
            pixels->assign(std::size_t{picture.width} * picture.height * 4, 7);
        }
        return true;
    });
    Dic().Set("a", {"a", "http://img.test/a.png", "", nullptr});
    Serve({{"http://img.test/a.png", FakeHttpClient::Ok(PngText(3, 2))}});
    service.onPromoteList("", true, 1);
    Run(1);  // no cached copy: downloaded, then handed to the decoder
    // Poll is called directly because Run waits for the worker first and would hang while the gate
    // is shut.
    for (int i = 0; i < 20; ++i) {
        service.Poll();  // never waits for the decoder
    }
    EXPECT_EQ(Requested("http://img.test/a.png"), 1);
    EXPECT_FALSE(Dic().Find("a")->ImageData) << "not before it is decoded";
    EXPECT_TRUE(ready.empty());

    // The gate stays open from here on, so the second decode further down doesn't block and Run
    // can be used again.
    gate.set_value();
    Run(3);
    ASSERT_TRUE(Dic().Find("a")->ImageData);
    EXPECT_TRUE(Dic().Find("a")->ImageData->rgba.empty()) << "a list keeps no pixels";
    EXPECT_EQ(ready, std::vector<std::string>{"a"});

    // Who asks for a picture to show it gets its pixels with it.
    PicturePtr shown;
    service.DownloadImage(
        [&](const PicturePtr& picture, bool, const std::string&) { shown = picture; },
        "http://img.test/a.png", "");
    Run(3);
    ASSERT_TRUE(shown);
    // 3 * 2 pixels at four bytes each make 24 bytes.
    EXPECT_EQ(shown->rgba.size(), 3u * 2 * 4);
    const std::lock_guard lock(seen);
    // Both decodes ran on the same thread, and the next check makes sure it isn't the one that
    // polls.
    EXPECT_EQ(decodedOn.size(), 1u);
    EXPECT_EQ(decodedOn.count(std::this_thread::get_id()), 0u);
}

TEST_F(WebServiceFlow, TheCacheFolderStaysWithinItsCap) {
    const auto folder = temp.path() / "promote-res";
    std::filesystem::create_directories(folder);
    const auto old = folder / "old.png";
    std::ofstream(old).close();
    // The old file fills the cap by itself, so any new picture takes the folder over it and
    // something has to go.
    std::filesystem::resize_file(old, WebService::kMaxCacheBytes);  // sparse: quick to make
    // Set after the resize, which would refresh the time. One hour back makes this file clearly
    // the older of the two.
    std::filesystem::last_write_time(
        old, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    Dic().Set("new", {"new", "http://img.test/new.png", "", nullptr});
    Serve({{"http://img.test/new.png", FakeHttpClient::Ok(PngText(2, 2))}});
    service.onPromoteList("", true, 1);
    Run();
    EXPECT_TRUE(Dic().Find("new")->ImageData);
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_TRUE(FileUtils::LoadImage(folder / "new.png"));
}

TEST_F(WebServiceFlow, AppInfoHandlerRaisesDoneUnlessTheReplyWasRefused) {
    int done = 0;
    service.onAppInfoDone.Subscribe([&] { ++done; });
    // A failed request with -1 still raises done; a refused reply with -2 doesn't, and that case
    // has the fail event instead.
    const struct {
        bool success;
        int code;
        int raised;
    } cases[] = {{true, 1, 1}, {false, -1, 1}, {false, -2, 0}};
    for (const auto& c : cases) {
        done = 0;
        service.onAppInfo("", c.success, c.code);
        EXPECT_EQ(done, c.raised) << c.code;
    }
}

// SetUp has already initialized the service once. The subscription comes after that, so the count
// covers the second call alone, and the new device record must replace the one read before.
TEST_F(WebServiceFlow, InitializeReadsTheDeviceAndRaisesItsEvent) {
    int raised = 0;
    service.onInitializedDone.Subscribe([&] { ++raised; });
    WebConfig::Instance().SetPhoneInfoSource([] {
        return PhoneInfos{"pkg", "2.0", "ID42", "m", "os"};
    });
    service.Initialize();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(WebConfig::Instance().DevideID(), "ID42");
    EXPECT_EQ(WebConfig::Instance().BuildID(), "pkg");
}

}  // namespace
}  // namespace NUX::CORE
