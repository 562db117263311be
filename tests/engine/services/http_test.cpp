/*
 * Runs the HTTP client against a local test server and checks the status, body, error and callback
 * for different endings. Get() hands back a handle for an unfinished request, and the tests then
 * call Poll() in a loop until the handle is done, as a frame loop would. Further tests cover
 * transfers side by side, body and speed limits, cancelling, requests made from a callback, and
 * destroying the client while a transfer is open.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/services/Http.h"
#include "tests/support/TestHttpServer.h"

namespace engine {
namespace {

using testing::TestHttpServer;
using Reply = TestHttpServer::Reply;

std::string BinaryBody() {
    std::string body;
    for (int i = 0; i < 300000; ++i) {
        // i * 7 alone would repeat after 256 bytes; adding i / 256 shifts each block by one. Byte
        // 0 is 0, while byte 256 is (1792 + 1) & 0xFF = 1, so a lost or doubled block changes the
        // content. The body also holds zero bytes, which would cut short any code treating it as a
        // C string.
        body += static_cast<char>((i * 7 + i / 256) & 0xFF);
    }
    return body;
}

class HttpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Requests to 127.0.0.1 must not wander off to a proxy.
        for (const char* name :
             {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
            ::unsetenv(name);
        }
    }

    // Polls like a frame loop until the request ends (bounded).
    void PollUntilDone(const HttpHandle& request) {
        // Ten seconds is longer than the timeouts used in these tests, so a request that should
        // time out does so before this loop gives up.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
            http_.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // ASSERT leaves this helper but not the test that called it, so the caller's later checks
        // still run after a failure here.
        ASSERT_TRUE(request->IsDone()) << "request never ended";
    }

    TestHttpServer server_{{
        {"/hello", Reply::Answer(200, "hello, table")},
        {"/missing", Reply::Answer(404, "no such page")},
        {"/broken", Reply::Answer(500, "oops")},
        {"/picture", Reply::Answer(200, BinaryBody())},
        {"/silent", Reply::Silent()},
        {"/to-file", Reply::Answer(302, "", "Location: file:///etc/hostname\r\n")},
        {"/to-hello", Reply::Answer(302, "", "Location: /hello\r\n")},
    }};
    // Declared after server_, so it is destroyed first: open transfers are dropped while the
    // server still exists.
    Http http_;
};

// One request and the ending expected of it. In the table, a transport error goes with status 0
// and an empty body, while an error status such as 404 keeps its body and has no error text.
struct GetCase {
    const char* name;
    std::string path;  // on the test server; a full address when it has a scheme
    double timeout;
    long status;
    std::string body;
    bool failed;  // a transport error, not an error status
    bool timedOut;
};

// GoogleTest prints parameters with this operator, so a failure shows the case name instead of a
// dump of the struct.
std::ostream& operator<<(std::ostream& out, const GetCase& c) {
    return out << c.name;
}

class HttpGetTest : public HttpTest, public ::testing::WithParamInterface<GetCase> {};

TEST_P(HttpGetTest, Outcome) {
    const GetCase& c = GetParam();
    std::string url = c.path.find("://") != std::string::npos ? c.path : server_.Url(c.path);
    // The port is found at run time, so the table holds the marker word "refused" in place of an
    // address.
    if (c.path == "refused") {
        url = "http://127.0.0.1:" + std::to_string(TestHttpServer::UnusedPort()) + "/";
    }
    int calls = 0;
    HttpHandle request = http_.Get(url, c.timeout, [&](const HttpRequest& done) {
        ++calls;
        EXPECT_TRUE(done.IsDone());
    });
    EXPECT_FALSE(request->IsDone()) << "Get() must not finish the transfer itself";
    PollUntilDone(request);
    // One more poll after the end would raise the count to 2 if the callback could run twice.
    http_.Poll();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->Status(), c.status);
    EXPECT_EQ(request->Text(), c.body);
    EXPECT_EQ(!request->Error().empty(), c.failed) << request->Error();
    EXPECT_EQ(request->TimedOut(), c.timedOut);
    // Both conditions matter: a 404 arrives without a transport error and still does not count as
    // success.
    EXPECT_EQ(request->Succeeded(), !c.failed && c.status >= 200 && c.status < 300);
    EXPECT_EQ(http_.Pending(), 0u);
}

// NoTimeout passes 0, which must not mean "expire at once". Redirect expects the status of the
// page finally reached, 200 and not 302. RedirectToFile and FileScheme check that a file: address
// fails whether the server or the caller names it.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpGetTest,
    ::testing::Values(GetCase{"Ok", "/hello", 3, 200, "hello, table", false, false},
                      GetCase{"NoTimeout", "/hello", 0, 200, "hello, table", false, false},
                      GetCase{"NotFound", "/missing", 3, 404, "no such page", false, false},
                      GetCase{"ServerError", "/broken", 3, 500, "oops", false, false},
                      GetCase{"Binary", "/picture", 3, 200, BinaryBody(), false, false},
                      GetCase{"TimeOut", "/silent", 0.2, 0, "", true, true},
                      GetCase{"Refused", "refused", 3, 0, "", true, false},
                      GetCase{"Redirect", "/to-hello", 3, 200, "hello, table", false, false},
                      GetCase{"RedirectToFile", "/to-file", 3, 0, "", true, false},
                      GetCase{"FileScheme", "file:///etc/hostname", 3, 0, "", true, false},
                      GetCase{"NotAnAddress", "::not a url::", 3, 0, "", true, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(HttpTest, ManyTransfersRunTogether) {
    std::vector<HttpHandle> requests;
    int finished = 0;
    // This callback raises the same counter, so a total of exactly 8 also shows that the silent
    // request has not ended. Its 5 second timeout is longer than the 3 seconds given to the
    // others.
    HttpHandle slow = http_.Get(server_.Url("/silent"), 5, [&](const HttpRequest&) { ++finished; });
    for (int i = 0; i < 8; ++i) {
        // Odd i asks for the short page and even i for the 300000-byte one, four of each.
        requests.push_back(http_.Get(server_.Url(i % 2 ? "/hello" : "/picture"), 3,
                                     [&](const HttpRequest&) { ++finished; }));
    }
    // Each Poll() serves the whole client, so a later request may already be done when its turn
    // comes.
    for (const HttpHandle& request : requests) {
        PollUntilDone(request);
        EXPECT_TRUE(request->Succeeded()) << request->Error();
    }
    EXPECT_EQ(finished, 8) << "a silent server must not hold the others back";
    EXPECT_FALSE(slow->IsDone());
}

TEST_F(HttpTest, BodyOverTheLimitFails) {
    http_.SetMaxBodyBytes(1000);
    HttpHandle request = http_.Get(server_.Url("/picture"), 3);
    PollUntilDone(request);
    EXPECT_FALSE(request->Succeeded());
    EXPECT_NE(request->Error().find("larger than 1000"), std::string::npos) << request->Error();
    // The part received before the limit was hit must not be left for the caller to read.
    EXPECT_TRUE(request->Bytes().empty());
}

TEST_F(HttpTest, EachTransferHasItsOwnBodyCap) {
    // The limit is inclusive: "hello, table" is 12 bytes, so a cap of 12 passes and 11 fails.
    const struct {
        const char* path;
        std::size_t cap;
        bool succeeds;
    } cases[] = {
        {"/picture", 1000, false}, {"/picture", 300000, true},
        {"/hello", 1000, true},    {"/hello", 12, true},  // exactly its length
        {"/hello", 11, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " capped at " + std::to_string(c.cap));
        HttpHandle request =
            http_.Get(server_.Url(c.path), {.timeoutSeconds = 3, .maxBodyBytes = c.cap});
        PollUntilDone(request);
        EXPECT_EQ(request->Succeeded(), c.succeeds) << request->Error();
        if (!c.succeeds) {
            EXPECT_NE(request->Error().find("larger than"), std::string::npos) << request->Error();
        }
    }
    // The Http's own cap still holds over a larger one asked for.
    http_.SetMaxBodyBytes(1000);
    // 1 << 20 is 1048576, enough for the 300000-byte picture, so the failure has to come from the
    // client's own 1000.
    HttpHandle request = http_.Get(server_.Url("/picture"), {.maxBodyBytes = 1 << 20});
    PollUntilDone(request);
    EXPECT_FALSE(request->Succeeded());
}

// A server that accepts and then sends nothing once kept pictures pending for good.
TEST_F(HttpTest, ATransferThatCrawlsEndsOnTheLowSpeedLimit) {
    // The silent server stays below 1000 bytes per second, so the transfer should end after about
    // one second, and it is reported as timed out.
    HttpHandle request =
        http_.Get(server_.Url("/silent"), {.lowSpeedBytesPerSecond = 1000, .lowSpeedSeconds = 1});
    PollUntilDone(request);
    EXPECT_TRUE(request->TimedOut()) << request->Error();
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(http_.Pending(), 0u);
}

TEST_F(HttpTest, ACancelledTransferNeverCallsBack) {
    int calls = 0;
    HttpHandle kept = http_.Get(server_.Url("/hello"), 3, [&](const HttpRequest&) { ++calls; });
    // Adding 100 instead of 1 makes a wrongly run callback stand out in the final count.
    HttpHandle dropped =
        http_.Get(server_.Url("/silent"), 5, [&](const HttpRequest&) { calls += 100; });
    HttpHandle refused =
        http_.Get("ftp://127.0.0.1/x", 5, [&](const HttpRequest&) { calls += 100; });
    // Both are cancelled before the first Poll(), so even the ftp request, which could not
    // succeed, must not report its failure. A null handle is accepted and changes nothing.
    http_.Cancel(dropped);
    http_.Cancel(refused);
    http_.Cancel(nullptr);
    EXPECT_EQ(http_.Pending(), 1u);
    PollUntilDone(kept);
    http_.Poll();
    EXPECT_EQ(calls, 1);
    // A cancelled handle stays "not done", so a loop waiting for IsDone() on it would not end.
    EXPECT_FALSE(dropped->IsDone());
    EXPECT_EQ(http_.Pending(), 0u);
}

TEST_F(HttpTest, CallbackMayStartAnotherRequest) {
    // Held outside the callback so the test can follow the second request. The callback adds it
    // while the client is still dealing with the first, so the client must cope with its list
    // growing at that point.
    HttpHandle second;
    HttpHandle first = http_.Get(server_.Url("/hello"), 3, [&](const HttpRequest&) {
        second = http_.Get(server_.Url("/missing"), 3);
    });
    PollUntilDone(first);
    ASSERT_NE(second, nullptr);
    PollUntilDone(second);
    EXPECT_EQ(second->Status(), 404);
}

TEST_F(HttpTest, DestroyingAbandonsTransfersWithoutCallbacks) {
    int calls = 0;
    HttpHandle request;
    {
        // The inner scope destroys the client while the test still holds the handle, which must
        // stay readable afterwards.
        Http http;
        request = http.Get(server_.Url("/silent"), 5, [&](const HttpRequest&) { ++calls; });
        http.Poll();
    }
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(request->IsDone());
}

}  // namespace
}  // namespace engine
