/*
 * Looks up display text in tables that must follow the enumeration order. A cast can put other
 * integers into an enum, so values outside the table give an empty string.
 */
#include "core/Rank.h"

namespace NUX::CORE {

const char* RankName(Rank r) {
    static constexpr const char* kNames[kRankCount] = {"3",  "4", "5", "6", "7", "8", "9",
                                                       "10", "J", "Q", "K", "A", "2"};
    const int i = static_cast<int>(r);
    return (i >= 0 && i < kRankCount) ? kNames[i] : "";
}

const char* SuitName(Suit s) {
    static constexpr const char* kNames[kSuitCount] = {"\u2660", "\u2663", "\u2666", "\u2665"};
    const int i = static_cast<int>(s);
    return (i >= 0 && i < kSuitCount) ? kNames[i] : "";
}

}  // namespace NUX::CORE
