// Hand evaluation before start-up has installed values: its own binary, where
// nothing brings the singletons up (they cannot be taken down again), so the
// test holds in any order and on every repeat.
#include <gtest/gtest.h>

#include "core/Card.h"
#include "game/logic/ZANLogic.h"
#include "game/logic/ZANRules.h"
#include "game/logic/ZANUtils.h"
#include "tests/support/Cards.h"

namespace NUX::TARVIO {
namespace {

using testcards::Mask;

TEST(BeforeInitializeTest, NothingIsValuedOrOrderedAcrossTypes) {
    EXPECT_EQ(NUX::CORE::Card(44).RankValue(), 0);
    EXPECT_EQ(NUX::CORE::Card(44).SuitValue(), 0);
    // Every card is worth 2^0 = 1 in a high-card score.
    EXPECT_EQ(ZANUtils::CalcalationScore(Collection(Mask("As Kh 9d 5c 3s")), ZANCardType::HighCard),
              5u);
    EXPECT_FALSE(ZANLogic::Instance()._IsStraight3(Collection(Mask("3s 4h 5d"))));
    const Collection flush(Mask("3s 5s 7s 9s Js")), straight(Mask("3s 4h 5d 6c 7c"));
    EXPECT_FALSE(ZANRules::Instance().IsLhsBiggerThanRhs(flush, straight));
    EXPECT_FALSE(ZANRules::Instance().IsLhsSmallerThanRhs(flush, straight));
    // Same-type comparisons already work by score.
    EXPECT_TRUE(ZANRules::Instance().IsLhsBiggerThanRhs(flush, flush));
}

}  // namespace
}  // namespace NUX::TARVIO
