/*
 * Checks how the web service's JSON replies are parsed and how promotion items are stored.
 * ParseAppInfo and ParsePromoteList give an empty result for text they can't read, so a caller
 * tests the reply first and then its Data, which may be missing from a readable reply. The
 * PromoteDictionary tests don't go through the parsers: they set entries directly and look at
 * insertion order, replacement in place and the state after Clear. No state is shared between the
 * tests.
 */
#include "core/web/ReplyRecords.h"

#include <gtest/gtest.h>

#include "core/web/PromoteDictionary.h"

namespace NUX::CORE {
namespace {

TEST(ReplyRecords, AppInfoReadsTheWrapperAndNoticesData) {
    auto reply = ParseAppInfo(
        R"({"Result":1,"Code":1,"Token":"t","GameName":"g","DevName":"d","Data":{},"Extra":[1]})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Result, 1);
    EXPECT_EQ(reply->Code, 1);
    EXPECT_EQ(reply->Token, "t");
    EXPECT_EQ(reply->GameName, "g");
    EXPECT_EQ(reply->DevName, "d");
    EXPECT_TRUE(reply->Data);

    // Missing fields don't make a reply unreadable: numbers fall back to 0, texts to empty, and a
    // Data that is absent or null reads as no Data.
    auto bare = ParseAppInfo(R"({"Result":1})");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->Code, 0);
    EXPECT_EQ(bare->Token, "");
    EXPECT_FALSE(bare->Data);
    EXPECT_FALSE(ParseAppInfo(R"({"Data":null})")->Data);
}

TEST(ReplyRecords, UnreadableRepliesGiveNothing) {
    // One bad value costs the whole reply, even when it sits inside a single item. A number in
    // quotes, a fraction and 99999999999, too large for a 32-bit int, are refused rather than
    // converted or cut.
    const char* cases[] = {
        "",
        "not json",
        "<html>502</html>",
        "[1,2]",
        "\"text\"",
        R"({"Result":1,"Code":1)",
        R"({"Result":"1","Code":1})",
        R"({"Result":1.5})",
        R"({"Result":99999999999})",
        R"({"Token":7})",
        R"({"Data":[]})",
        R"({"Data":{"Items":{}}})",
        R"({"Data":{"Items":[1]}})",
        R"({"Data":{"Items":[{"GameName":3}]}})",
        R"({"Data":{"Items":[{"LinkImage":false}]}})",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(ParsePromoteList(text)) << text;
    }
    EXPECT_FALSE(ParseAppInfo(R"({"Data":"yes"})"));
}

TEST(ReplyRecords, PromoteListKeepsItemsInOrderAndDefaultsMissingOnes) {
    auto reply = ParsePromoteList(R"({"Result":1,"Code":1,"Data":{"Items":[
        {"GameName":"a","LinkImage":"http://h/a.png","LinkAndroid":"https://s/a"},
        {"GameName":"b"}]}})");
    ASSERT_TRUE(reply && reply->Data);
    ASSERT_EQ(reply->Data->Items.size(), 2u);
    EXPECT_EQ(reply->Data->Items[0].LinkImage, "http://h/a.png");
    EXPECT_EQ(reply->Data->Items[0].LinkAndroid, "https://s/a");
    EXPECT_EQ(reply->Data->Items[1].GameName, "b");
    EXPECT_EQ(reply->Data->Items[1].LinkImage, "");
    EXPECT_EQ(reply->Data->Items[1].ImageData, nullptr);

    auto empty = ParsePromoteList(R"({"Result":1,"Code":1,"Data":{}})");
    ASSERT_TRUE(empty && empty->Data);
    EXPECT_TRUE(empty->Data->Items.empty());
}

TEST(PromoteDictionary, ALaterNameReplacesTheEntryWhereItStands) {
    PromoteDictionary dic;
    dic.Set("a", {"a", "1", "", nullptr});
    dic.Set("b", {"b", "2", "", nullptr});
    dic.Set("a", {"a", "3", "", nullptr});
    EXPECT_EQ(dic.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(dic.Find("a")->LinkImage, "3");
    EXPECT_FALSE(dic.ContainsKey("c"));
}

// 60,000 distinct names once took one frame twelve seconds to build.
TEST(PromoteDictionary, ALongListKeepsItsOrderAndReplacesInPlace) {
    constexpr int kEntries = 60000;
    PromoteDictionary dic;
    std::vector<std::string> names;
    // 7919 shares no factor with 60000, so each number below 60000 comes up once: 0, 7919, 15838
    // and so on, wrapping to 3352 at i = 8. The largest product, 59999 * 7919 = 475132081, still
    // fits an int.
    for (int i = 0; i < kEntries; ++i) {
        // Not in sorted order, so that the list's order is the insertion's.
        names.push_back("game-" + std::to_string((i * 7919) % kEntries));
        dic.Set(names.back(), {names.back(), "first", "", nullptr});
    }
    // Every third name is set again, which must change neither the count nor the order.
    for (int i = 0; i < kEntries; i += 3) {
        dic.Set(names[i], {names[i], "later", "", nullptr});
    }
    ASSERT_EQ(dic.Count(), static_cast<std::size_t>(kEntries));
    EXPECT_EQ(dic.Keys(), names);
    int i = 0;
    for (const auto& [name, item] : dic) {
        EXPECT_EQ(item.LinkImage, i % 3 == 0 ? "later" : "first") << name;
        ++i;
    }
    EXPECT_EQ(dic.Find(names[12345])->GameName, names[12345]);
    dic.Clear();
    EXPECT_TRUE(dic.Empty());
    EXPECT_FALSE(dic.ContainsKey(names[0]));
    dic.Set("again", {"again", "", "", nullptr});
    EXPECT_EQ(dic.Keys(), (std::vector<std::string>{"again"}));
}

TEST(ReplyRecords, AReplyNestedTooDeeplyIsUnreadable) {
    // The deep value sits under a key outside Items, so a part that fills no item still counts
    // towards the depth.
    const std::string head = R"({"Result":1,"Code":1,"Data":{"Items":[],"x":)";
    const auto nested = [&](int depth) {
        return head + std::string(depth, '[') + std::string(depth, ']') + "}}";
    };
    // The reply and its Data are two levels of their own.
    EXPECT_TRUE(ParsePromoteList(nested(kMaxReplyDepth - 2)));
    EXPECT_FALSE(ParsePromoteList(nested(kMaxReplyDepth - 1)));
    // 1048576 open brackets: without a depth limit, a parser that recurses once per bracket would
    // run out of stack here.
    EXPECT_FALSE(ParseAppInfo(std::string(1 << 20, '[')));
    EXPECT_FALSE(ParsePromoteList(std::string(1 << 20, '[')));
}

}  // namespace
}  // namespace NUX::CORE
