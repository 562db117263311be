#include <gtest/gtest.h>

#include "core/Card.h"

namespace NUX::CORE {
namespace {

TEST(CardTest, IndexZeroIsThreeOfSpades) {
    const Card c(0);
    EXPECT_EQ(c.Mask(), 1u);
    EXPECT_EQ(c.GetRank(), Rank::_3);
    EXPECT_EQ(c.GetSuit(), Suit::_Spade);
}

}  // namespace
}  // namespace NUX::CORE
