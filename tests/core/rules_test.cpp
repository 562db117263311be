/*
 * Checks the store of bigger and smaller pairs that Rules keeps for integer keys. One
 * AddBiggerSmaller call answers queries from both sides, and Reset clears both.
 */
#include <gtest/gtest.h>

#include "core/Rules.h"

namespace NUX::CORE {
namespace {

// A relation with no card logic, to exercise the generic store.
class PlainRules : public Rules {
  public:
    void Initialize() override {}
    // Overriding the Collection overloads hides the inherited ones that take integer keys, so the
    // using declarations below bring those back.
    bool IsLhsBiggerThanRhs(const Collection&, const Collection&) override { return false; }
    bool IsLhsSmallerThanRhs(const Collection&, const Collection&) override { return false; }
    using Rules::IsLhsBiggerThanRhs;
    using Rules::IsLhsSmallerThanRhs;
};

TEST(RulesTest, PairsAreDirectional) {
    PlainRules r;
    r.AddBiggerSmaller(8, 2);
    // Adding a pair again must change nothing.
    r.AddBiggerSmaller(8, 2);
    EXPECT_TRUE(r.IsLhsBiggerThanRhs(8, 2));
    EXPECT_FALSE(r.IsLhsBiggerThanRhs(2, 8));
    EXPECT_TRUE(r.IsLhsSmallerThanRhs(2, 8));
    EXPECT_FALSE(r.IsLhsSmallerThanRhs(8, 2));
    EXPECT_FALSE(r.IsLhsBiggerThanRhs(16, 2));  // a key with no set
}

TEST(RulesTest, MultiBitKeysWork) {
    PlainRules r;
    r.AddBiggerSmaller(7, 5);
    r.AddBiggerSmaller(7, 4);
    EXPECT_TRUE(r.IsLhsBiggerThanRhs(7, 5));
    EXPECT_TRUE(r.IsLhsBiggerThanRhs(7, 4));
    // Keys are compared whole: 1 is a bit of 7, but the pair (7, 1) was never added.
    EXPECT_FALSE(r.IsLhsBiggerThanRhs(7, 1));
    EXPECT_TRUE(r.IsLhsSmallerThanRhs(5, 7));
}

TEST(RulesTest, ResetEmptiesBothDirections) {
    PlainRules r;
    // A pair of equal keys fills both directions under the same key, so both queries would be true
    // without the reset.
    r.AddBiggerSmaller(4, 4);
    r.Reset();
    EXPECT_FALSE(r.IsLhsBiggerThanRhs(4, 4));
    EXPECT_FALSE(r.IsLhsSmallerThanRhs(4, 4));
}

}  // namespace
}  // namespace NUX::CORE
