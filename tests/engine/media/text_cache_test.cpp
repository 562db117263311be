/*
 * Fills small text caches and looks entries up again to check eviction, key ownership,
 * replacement, clearing and misses on nearly equal keys. An entry carries just a width, which
 * serves as a tag: reading it back tells which insert a hit came from. Each test builds its own
 * cache and passes the capacity to the constructor, so no state carries over.
 */
#include "engine/media/TextCache.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TextCache::Entry Sized(int width) {
    TextCache::Entry e;
    e.width = width;
    return e;
}

TEST(TextCacheTest, DropsLeastRecentlyUsed) {
    TextCache cache(2);
    cache.Insert({0, 10, 0, 0, "a"}, Sized(1));
    cache.Insert({0, 10, 0, 0, "b"}, Sized(2));
    ASSERT_NE(cache.Find({0, 10, 0, 0, "a"}), nullptr);  // "b" is now the oldest
    // A third key exceeds the capacity of 2. The lookup above made "a" newer than "b", so "b"
    // goes; eviction by insertion order would have dropped "a" instead.
    cache.Insert({0, 10, 0, 0, "c"}, Sized(3));
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Find({0, 10, 0, 0, "b"}), nullptr);
    ASSERT_NE(cache.Find({0, 10, 0, 0, "a"}), nullptr);
    EXPECT_EQ(cache.Find({0, 10, 0, 0, "a"})->width, 1);
    EXPECT_EQ(cache.Find({0, 10, 0, 0, "c"})->width, 3);
}

TEST(TextCacheTest, KeyOwnsItsString) {
    TextCache cache(4);
    std::string text = "a string longer than the small-string buffer";
    cache.Insert({1, 12, 0, 0, text}, Sized(7));
    const std::string original = text;
    // The new content has the same length, so a key that merely pointed at this buffer would now
    // read as all x and the first lookup below would miss.
    text.assign(text.size(), 'x');  // the caller's buffer changes after the insert
    ASSERT_NE(cache.Find({1, 12, 0, 0, original}), nullptr);
    EXPECT_EQ(cache.Find({1, 12, 0, 0, text}), nullptr);
}

TEST(TextCacheTest, InsertOfSameKeyReplaces) {
    TextCache cache(4);
    cache.Insert({0, 10, 0, 0, "a"}, Sized(1));
    cache.Insert({0, 10, 0, 0, "a"}, Sized(5));
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Find({0, 10, 0, 0, "a"})->width, 5);
}

struct KeyCase {
    const char* name;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
    TextKey other;
};

class TextKeyTest : public ::testing::TestWithParam<KeyCase> {};

// Each field makes a different picture, so a change in any one must miss.
TEST_P(TextKeyTest, EveryFieldTellsEntriesApart) {
    TextCache cache(8);
    cache.Insert({1, 20, 0, 1, "Hello"}, Sized(1));
    EXPECT_EQ(cache.Find(GetParam().other), nullptr);
    // Without this hit, a cache that never finds anything would pass.
    EXPECT_NE(cache.Find({1, 20, 0, 1, "Hello"}), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Fields, TextKeyTest,
                         ::testing::Values(KeyCase{"font", {2, 20, 0, 1, "Hello"}},
                                           KeyCase{"pixelSize", {1, 21, 0, 1, "Hello"}},
                                           KeyCase{"wrap", {1, 20, 100, 1, "Hello"}},
                                           KeyCase{"align", {1, 20, 0, 2, "Hello"}},
                                           KeyCase{"text", {1, 20, 0, 1, "Hellp"}}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(TextCacheTest, ClearEmpties) {
    TextCache cache(4);
    cache.Insert({0, 10, 0, 0, "a"}, Sized(1));
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(cache.Find({0, 10, 0, 0, "a"}), nullptr);
}

}  // namespace
}  // namespace engine
