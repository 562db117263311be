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

    auto bare = ParseAppInfo(R"({"Result":1})");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->Code, 0);
    EXPECT_EQ(bare->Token, "");
    EXPECT_FALSE(bare->Data);
    EXPECT_FALSE(ParseAppInfo(R"({"Data":null})")->Data);
}

TEST(ReplyRecords, UnreadableRepliesGiveNothing) {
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

}  // namespace
}  // namespace NUX::CORE
