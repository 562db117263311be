/*
 * Turns a row into the number that orders it among rows of its own type. CalcalationScore picks
 * the formula by type, and several types share one: pairs, two pairs and triples use the grouped
 * score, while high card, flush and straight flush use the high-card score. The number alone
 * therefore does not tell the type, so types have to be compared before scores, as ZANRules does.
 * The caller supplies the type, and it is not checked against the cards.
 */
#include "game/logic/ZANUtils.h"

#include "game/logic/Score.h"

namespace NUX::TARVIO {

std::uint64_t ZANUtils::CalcalationScore(const Collection& collection, ZANCardType type) {
    switch (type) {
        case ZANCardType::Unknown:
            return 0;
        case ZANCardType::HighCard:
            return CalcalationScoreSingleCard(collection);
        case ZANCardType::Pair:
        case ZANCardType::TwoPair:
            return CalcalationScorePairs(collection);
        case ZANCardType::ThreeOfAKind:
            return CalcalationScoreTriples(collection);
        case ZANCardType::Straight:
            return CalcalationScoreStraight(collection);
        case ZANCardType::Flush:
            return CalcalationScoreFlush(collection);
        case ZANCardType::FullHouse:
            return CalcalationScoreFullHouse(collection);
        case ZANCardType::FourOfAKind:
            return CalcalationScoreFourOfAKind(collection);
        case ZANCardType::StraightFlush:
        case ZANCardType::RoyalStraightFlush:
            return CalcalationScoreStraightFlush(collection);
    }
    // Each case above returns, so only a type value without a case gets here, and it is scored as
    // a high-card row.
    return CalcalationScoreSingleCard(collection);
}

std::uint64_t ZANUtils::CalcalationScoreFullCard(const Collection& collection,
                                                 ZANFullCardType type) {
    // Apart from Unknown giving 0, the type has no part in the score, so this number does not rank
    // one special hand type above another.
    return type == ZANFullCardType::Unknown ? 0 : CalcalationScoreSingleCard(collection);
}

std::uint64_t ZANUtils::CalcalationScoreSingleCard(const Collection& collection) {
    return Score::HighCard(collection.Mask());
}

std::uint64_t ZANUtils::CalcalationScoreSingleCardNoneMask(const Collection& collection) {
    return Score::Plain(collection.Mask());
}

std::uint64_t ZANUtils::CalcalationScoreSingleCardEx(const Collection& collection) {
    return Score::Grouped(collection.Mask());
}

std::uint64_t ZANUtils::CalcalationScoreStraight(const Collection& collection) {
    return Score::Straight(collection.Mask());
}

std::uint64_t ZANUtils::CalcalationScoreFullHouse(const Collection& collection) {
    return Score::FullHouse(collection.Mask());
}

std::uint64_t ZANUtils::CalcalationScoreFourOfAKind(const Collection& collection) {
    return Score::FourOfAKind(collection.Mask());
}

std::uint64_t ZANUtils::CalcalationScorePairs(const Collection& collection) {
    return CalcalationScoreSingleCardEx(collection);
}

std::uint64_t ZANUtils::CalcalationScoreTriples(const Collection& collection) {
    return CalcalationScoreSingleCardEx(collection);
}

std::uint64_t ZANUtils::CalcalationScoreFlush(const Collection& collection) {
    return CalcalationScoreSingleCard(collection);
}

std::uint64_t ZANUtils::CalcalationScoreStraightFlush(const Collection& collection) {
    return CalcalationScoreSingleCard(collection);
}

}  // namespace NUX::TARVIO
