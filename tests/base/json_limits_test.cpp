/*
 * Runs a check that bounds how deeply a JSON text nests and how many values it holds. It measures
 * and does not validate: unclosed or stray brackets pass as long as the counts stay within the
 * limits.
 */
#include "base/JsonLimits.h"

#include <gtest/gtest.h>

#include <string>

namespace NUX::CORE {
namespace {

TEST(JsonLimits, CountsNestingOutsideStringsOnly) {
    const struct {
        const char* what;
        std::string text;
        int maxDepth;
        bool fits;
    } cases[] = {
        {"scalar", "1", 0, true},
        {"flat object", R"({"a":1})", 1, true},
        {"object too deep", R"({"a":[1]})", 1, false},
        {"exactly the limit", std::string(8, '[') + std::string(8, ']'), 8, true},
        {"one past it", std::string(9, '[') + std::string(9, ']'), 8, false},
        {"unclosed flood", std::string(1 << 20, '['), 8, false},
        {"brackets in a string", R"(["[[[[{{{{"])", 1, true},
        {"escaped quote keeps the string open", R"(["\"[[[["])", 1, true},
        {"closings reset the depth", "[[]][[]][[]]", 2, true},
        {"stray closings do not go negative", "]]]][[", 2, true},
    };
    for (const auto& c : cases) {
        // Depth is the number of brackets open at once: {"a":[1]} reaches 2, so a limit of 1
        // refuses it.
        EXPECT_EQ(FitsJsonLimits(c.text, {.maxDepth = c.maxDepth}), c.fits) << c.what;
    }
}

TEST(JsonLimits, BoundsTheNumberOfValues) {
    // The array counts as a value too: 1 + 3 numbers = 4, just at the limit, and a fourth number
    // makes 5.
    EXPECT_TRUE(FitsJsonLimits("[1,2,3]", {.maxDepth = 1, .maxValues = 4}));
    EXPECT_FALSE(FitsJsonLimits("[1,2,3,4]", {.maxDepth = 1, .maxValues = 4}));
    EXPECT_TRUE(FitsJsonLimits(R"(["a,b,c,d,e"])", {.maxDepth = 1, .maxValues = 2}));
    std::string items = "[";
    for (int i = 0; i < 1000; ++i) {
        items += "{},";
    }
    // 1001 empty objects and the array around them make 1002 values, over 1000 and under 3000.
    items += "{}]";
    EXPECT_FALSE(FitsJsonLimits(items, {.maxDepth = 2, .maxValues = 1000}));
    EXPECT_TRUE(FitsJsonLimits(items, {.maxDepth = 2, .maxValues = 3000}));
}

}  // namespace
}  // namespace NUX::CORE
