/*
 * Checks the JSON text form of stored records: member order survives both directions, and text
 * that cannot be read yields an empty optional instead of an exception. Nesting is limited to
 * kMaxStoredDepth, and a record exactly that deep still parses.
 */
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

// Nested(2, "1") gives "[[1]]".
std::string Nested(int depth, const std::string& inner = "") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(StoredRecord, ADeeplyNestedRecordIsDamagedNotACrash) {
    // Deep enough to overflow the stack when parsed and written back.
    for (int depth : {kMaxStoredDepth + 1, 20000, 200000}) {
        EXPECT_FALSE(FromStoredText(Nested(depth)).has_value()) << depth;
        // The brackets are never closed here, so the text is broken as well as too deep, and it
        // must be refused without recursing through it.
        EXPECT_FALSE(FromStoredText(std::string(depth, '[')).has_value()) << depth;
    }
}

TEST(StoredRecord, RecordsAsDeepAsTheGameWritesParse) {
    // The brackets inside the player name are text and must not change the nesting count.
    const std::string history =
        R"({"histories":[{"indexCard":[1,2],"namePlayer":["a]]]]]]]]]]"],"moneyPlayer":[5]}]})";
    const auto record = FromStoredText(history);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(ToStoredText(*record), history);
    EXPECT_TRUE(FromStoredText(Nested(kMaxStoredDepth, "1")).has_value());
}

TEST(StoredRecord, InvalidUtf8IsReplacedNotThrown) {
    StoredJson record;
    // 0xFF cannot occur in UTF-8, so it is written as U+FFFD, the bytes EF BF BD.
    record["name"] = std::string("A\xFF");
    EXPECT_EQ(ToStoredText(record), "{\"name\":\"A\xEF\xBF\xBD\"}");
}

}  // namespace
}  // namespace NUX::CORE
