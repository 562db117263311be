#pragma once

#include "game/logic/ZANCardType.h"
#include "game/logic/ZANSpecialType.h"

// Label pictures of the table (listRankCard) by what they name.
namespace NUX::TARVIO::RankLabels {

inline constexpr int kHighCard = 0;
inline constexpr int kThreeOfAKindFront = 4;
inline constexpr int kFullHouseMiddle = 8;
inline constexpr int kFirstSpecialHand = 12;
inline constexpr int kThreeFlush = 25;
inline constexpr int kThreeStraight = 26;
inline constexpr int kCount = 27;
inline constexpr int kNone = -1;

// The label of a row of this type in row `row` (0 back, 1 middle, 2 front):
// the front row's three of a kind and the middle row's full house have labels
// of their own. kNone for Unknown.
int OfRow(ZANCardType type, int row);
// The label of a thirteen-card special hand; kNone for Unknown.
int OfSpecialHand(ZANFullCardType type);
// The label of a special arrangement; kNone for Unknown.
int OfArrangement(ZANSpecialType type);

}  // namespace NUX::TARVIO::RankLabels
