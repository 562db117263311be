#include "core/io/StoredRecord.h"

#include <gtest/gtest.h>

namespace NUX::CORE {
namespace {

TEST(StoredRecord, CompactTextKeepsMemberOrder) {
    StoredJson record;
    record["zeta"] = 1;
    record["alpha"] = "two";
    record["list"] = {3, 4};
    EXPECT_EQ(ToStoredText(record), R"({"zeta":1,"alpha":"two","list":[3,4]})");
}

TEST(StoredRecord, ParsesBackInOrder) {
    const auto record = FromStoredText(R"({"b":1,"a":[true,false]})");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->begin().key(), "b");
    EXPECT_EQ(ToStoredText(*record), R"({"b":1,"a":[true,false]})");
}

TEST(StoredRecord, EmptyOrDamagedTextHoldsNoRecord) {
    for (const char* text : {"", "{", "not json", "{\"a\":}", "\xFF"}) {
        EXPECT_FALSE(FromStoredText(text).has_value()) << text;
    }
}

TEST(StoredRecord, InvalidUtf8IsReplacedNotThrown) {
    StoredJson record;
    record["name"] = std::string("A\xFF");
    EXPECT_EQ(ToStoredText(record), "{\"name\":\"A\xEF\xBF\xBD\"}");
}

}  // namespace
}  // namespace NUX::CORE
