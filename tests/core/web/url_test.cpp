/*
 * Checks how request links are built and which links and names are accepted from outside. Values
 * are percent-escaped on their way into a link, while the signature is an MD5 over the raw values,
 * so the two must not be mixed up. The SignedLink tests and the uptime test work on the one shared
 * WebConfig instance: a source for device data or running time set there stays until it is
 * replaced, so tests put an empty one back. The device source has to be in place before
 * InitPhoneInfos reads it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/web/SafeFileName.h"
#include "core/web/UrlEscape.h"
#include "core/web/WebConfig.h"
#include "core/web/WebService.h"
#include "core/web/WebServiceName.h"
#include "core/web/WebUtils.h"

namespace NUX::CORE {
namespace {

// The percent sign is itself escaped, so "%41" becomes "%2541" and decodes back to the same three
// characters instead of turning into "A". The value with a NUL is built with its length, 3,
// because a plain C string would end after "a".
TEST(UrlEscape, KeepsUnreservedAndEncodesEverythingElse) {
    const struct {
        std::string value;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"Tarvio-1.0_beta~", "Tarvio-1.0_beta~"},
        {"a&Token=x", "a%26Token%3Dx"},
        {"a b+c", "a%20b%2Bc"},
        {"../x/y?z#w", "..%2Fx%2Fy%3Fz%23w"},
        {"%41", "%2541"},
        {"\xC3\xA9", "%C3%A9"},  // UTF-8 bytes one by one
        {std::string("a\0b", 3), "a%00b"},
        {"\r\n", "%0D%0A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeUrlValue(c.value), c.expected) << c.value;
    }
}

TEST(UrlEscape, WebLinksAreAbsoluteHttpOrHttps) {
    const struct {
        const char* url;
        bool ok;
    } cases[] = {
        {"http://example.org/a.png", true},
        {"https://example.org", true},
        {"HTTPS://Example.org/x", true},
        {"http://127.0.0.1:8080/p?q=1", true},
        {"", false},
        {"example.org/a.png", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"ftp://example.org", false},
        {"http://", false},
        {"http:///path", false},
        {"https://exa mple.org", false},
        {"https://example.org/\n", false},
        {"AppInfo?GameName=g", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsWebLink(c.url), c.ok) << c.url;
    }
}

// Two dots in a row are refused even inside a name, as in "a..b", while a single dot passes, as in
// "v1.2". The length 8 keeps the NUL and the text behind it in the tested name: 3 + 1 + 4
// characters.
TEST(SafeFileName, RefusesSeparatorsParentStepsAndControls) {
    const struct {
        std::string name;
        bool ok;
    } cases[] = {
        {"TarvioSlots", true},
        {"Game 2 (HD)", true},
        {"v1.2", true},
        {"\xE6\xB8\xB8\xE6\x88\x8F", true},  // UTF-8 letters are fine
        {"", false},
        {"a/b", false},
        {"a\\b", false},
        {"..", false},
        {"../../etc/x", false},
        {"a..b", false},
        {"/abs", false},
        {"tab\tname", false},
        {"line\nname", false},
        {std::string("nul\0name", 8), false},
        {"del\x7F", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSafeCacheName(c.name), c.ok) << c.name;
    }
}

TEST(WebServiceName, FormatFillsNumberedArguments) {
    // Arguments can repeat and come in any order: "{1}{0}{1}" with a and b gives "bab". An index
    // past the last argument, such as {2} with one argument, counts as unknown.
    const struct {
        std::string_view format;
        std::vector<std::string> vars;
        const char* expected;
    } cases[] = {
        {WebServiceName::GetAppInfo, {"g", "d"}, "AppInfo?GameName=g&DevName=d"},
        {WebServiceName::GetPromoteList, {"g", "d"}, "PromoteList?GameName=g&DevName=d"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{2} {x} {", {"a"}, "{2} {x} {"},  // unknown placeholders stay as they are
        {"{0}", {"{1}"}, "{1}"},            // an argument is not formatted again
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebService::createAPIName(c.format, c.vars), c.expected) << c.format;
    }
}

// The device record the signature depends on.
class SignedLink : public ::testing::Test {
  protected:
    // The device ID holds "&" and "=" on purpose: put into a link unescaped, it would split into a
    // second parameter named id.
    void SetUp() override {
        WebConfig& config = WebConfig::Instance();
        config.SetPhoneInfoSource([] {
            return PhoneInfos{"com.tarvio.test", "0.1.0", "dev&id=1", "model", "Linux 6"};
        });
        config.InitPhoneInfos();
        config.SetWsAPI("https://ws.example.org/api/");
    }
    void TearDown() override { WebConfig::Instance().SetPhoneInfoSource({}); }

    // Value of a query parameter as it appears in the link (still escaped).
    static std::string Param(const std::string& link, const std::string& name) {
        // Both search keys, with "&" or "?" in front, have the same length, so one skip fits
        // either match. For the last parameter find gives npos, and substr then takes everything
        // up to the end.
        const std::string key = "&" + name + "=";
        std::size_t at = link.find(key);
        if (at == std::string::npos) {
            at = link.find("?" + name + "=");
        }
        if (at == std::string::npos) {
            return "<missing>";
        }
        at += key.size();
        return link.substr(at, link.find('&', at) - at);
    }

    WebService service;
};

TEST_F(SignedLink, SignTextJoinsValuesPlatformVersionDeviceAndToken) {
    // Platform 0 and version 1 follow the values with nothing in between, then the device ID. The
    // token comes last, and an empty one adds nothing.
    EXPECT_EQ(service.createSign({"g", "d"}),
              "g"
              "d"
              "0"
              "1"
              "dev&id=1");
    service.SetToken("T0K");
    EXPECT_EQ(service.createSign({"g", "d"}), "gd01dev&id=1T0K");
}

TEST_F(SignedLink, LinkCarriesEveryFieldAndTheSignatureOfTheRawValues) {
    service.SetToken("tok en");
    const std::string link =
        service.createRequestLink(WebServiceName::GetAppInfo, {"g&x=1", "d/e"});
    // rfind with position 0 can match at the start alone, so this checks the beginning of the
    // link.
    EXPECT_EQ(link.rfind("https://ws.example.org/api/AppInfo?GameName=g%26x%3D1&DevName=d%2Fe&", 0),
              0u)
        << link;
    const WebConfig& config = WebConfig::Instance();
    EXPECT_EQ(Param(link, "Partner"), EscapeUrlValue(config.Partner()));
    EXPECT_EQ(Param(link, "Platform"), "0");
    EXPECT_EQ(Param(link, "VersionCode"), "1");
    EXPECT_EQ(Param(link, "VersionName"), "1");
    EXPECT_EQ(Param(link, "IdentifyID"), "com.tarvio.test");
    EXPECT_EQ(Param(link, "DevideID"), "dev%26id%3D1");
    EXPECT_EQ(Param(link, "Token"), "tok%20en");
    EXPECT_EQ(Param(link, "Lang"), "vi");
    // The signed text is g&x=1, d/e, 0, 1, dev&id=1 and tok en run together. Signing the escaped
    // forms, such as g%26x%3D1, would give another hash.
    EXPECT_EQ(Param(link, "Sign"), WebUtils::MD5String("g&x=1d/e01dev&id=1tok en"));
    const std::string time = Param(link, "Time");
    ASSERT_FALSE(time.empty());
    EXPECT_NO_THROW((void)std::stof(time));
    // Nothing a value holds can add a parameter.
    EXPECT_EQ(Param(link, "x"), "<missing>");
    EXPECT_EQ(Param(link, "id"), "<missing>");
}

TEST_F(SignedLink, TimeIsPlainDecimalSecondsEvenAfterDaysOfPlay) {
    // Three days and a quarter second is 259200.25. The character check below rules out exponent
    // notation, which a float printed with few digits can fall into.
    WebConfig::Instance().SetUptimeSource([] { return 3.0 * 24 * 3600 + 0.25; });
    const std::string time =
        Param(service.createRequestLink(WebServiceName::GetAppInfo, {"g", "d"}), "Time");
    // The source is taken away before the checks, because a failing ASSERT leaves the test at once
    // and the shared config would keep the fixed time for later tests.
    WebConfig::Instance().SetUptimeSource({});
    ASSERT_FALSE(time.empty());
    EXPECT_EQ(time.find_first_not_of("0123456789."), std::string::npos) << time;
    EXPECT_GE(std::stod(time), 3 * 24 * 3600.0) << time;
}

TEST_F(SignedLink, DeviceSummaryJoinsBuildVersionSystemAndDevice) {
    // The parts are joined raw, without URL escaping, and the model is left out.
    EXPECT_EQ(WebConfig::Instance().DeviceInfo(), "com.tarvio.test|0.1.0|Linux 6|dev&id=1");
}

}  // namespace
}  // namespace NUX::CORE

namespace NUX::CORE {
namespace {

TEST(UptimeTest, TimeValueIsTheHostsRunningTime) {
    WebConfig& config = WebConfig::Instance();
    // 12.5 has an exact binary form, so the text search below meets no rounding.
    config.SetUptimeSource([] { return 12.5; });
    EXPECT_FLOAT_EQ(config.SecondsSinceStart(), 12.5f);
    WebService service;
    EXPECT_NE(service.createAPIRequire("SIGN").find("12.5"), std::string::npos)
        << service.createAPIRequire("SIGN");
    // A source that does not know yet falls back to the process's own clock.
    config.SetUptimeSource([] { return -1.0; });
    EXPECT_GE(config.SecondsSinceStart(), 0.0f);
    // An empty source has the same effect as one that answers with a negative time.
    config.SetUptimeSource({});
    EXPECT_GE(config.SecondsSinceStart(), 0.0f);
}

}  // namespace
}  // namespace NUX::CORE
