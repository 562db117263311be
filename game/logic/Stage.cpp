/*
 * Answers questions about three rows by classifying their card masks afresh at each call; no type
 * or score is stored, so changing a row directly needs no update. Back and middle go through the
 * five-card classifier, the front through the three-card one, and the result picks a row weight, a
 * hand score or a name. The weight and score sums do not look at the order of the rows, so a
 * caller that needs legal rows must ask _IsCorrectForm as well.
 */
#include "game/logic/Stage.h"

#include "base/Bits.h"
#include "game/logic/Classify.h"
#include "game/logic/RowWeights.h"
#include "game/logic/Score.h"
#include "game/logic/ZANRules.h"

namespace NUX::TARVIO {
namespace {

using NUX::CORE::PopCount;

constexpr std::uint64_t kAces = NUX::CORE::RankMask(NUX::CORE::Rank::_Ace);

}  // namespace

Stage::Stage(const Collection& collection) {
    std::uint64_t b = 0, m = 0, f = 0;
    // Takes the lowest set bit each round and clears it. Seven cards would give a full back, two
    // in the middle and an empty front, which _IsNull then reports.
    for (std::uint64_t x = collection.Mask(); x != 0; x = NUX::CORE::PopLowest(x)) {
        const std::uint64_t card = NUX::CORE::Lowest(x);
        if (PopCount(b) < 5) {
            b |= card;
        } else if (PopCount(m) < 5) {
            m |= card;
        } else if (PopCount(f) < 3) {
            f |= card;
        }
    }
    back = Collection(b);
    middle = Collection(m);
    front = Collection(f);
}

void Stage::_RemoveStage() {
    back.Remove(back.Mask());
    middle.Remove(middle.Mask());
    front.Remove(front.Mask());
}

// One empty row is enough, so a stage emptied by _RemoveStage and a partly dealt one both count as
// null.
bool Stage::_IsNull() const {
    return back.Mask() == 0 || middle.Mask() == 0 || front.Mask() == 0;
}

bool Stage::_IsCorrectForm() const {
    ZANRules& rules = ZANRules::Instance();
    return !(rules.IsLhsSmallerThanRhs(back, middle) || rules.IsLhsSmallerThanRhs(middle, front) ||
             rules.IsLhsSmallerThanRhs(back, front));
}

float Stage::_GetScoreTypeCard() const {
    // The terms are added back, middle, front, the same order BestSink uses; float sums can differ
    // in the last bits when the order changes.
    float sum = _GetScoreStageBack(RowType5(back.Mask()));
    sum += _GetScoreStageMiddle(RowType5(middle.Mask()));
    sum += _GetScoreStageFront(RowType3(front.Mask()));
    return sum;
}

std::uint64_t Stage::_GetScore() const {
    return Score::OfType(back.Mask(), RowType5(back.Mask())) +
           Score::OfType(middle.Mask(), RowType5(middle.Mask())) +
           Score::OfType(front.Mask(), RowType3(front.Mask()));
}

float Stage::_GetScoreStageBack(ZANCardType cardType) const {
    return RowWeights::Back(back.Mask(), cardType);
}

float Stage::_GetScoreStageMiddle(ZANCardType cardType) const {
    return RowWeights::Middle(middle.Mask(), cardType);
}

float Stage::_GetScoreStageFront(ZANCardType cardType) const {
    return RowWeights::Front(front.Mask(), cardType);
}

std::string Stage::_GetNameBack() const {
    return CardTypeName(RowType5(back.Mask()));
}

std::string Stage::_GetNameMiddle() const {
    return CardTypeName(RowType5(middle.Mask()));
}

std::string Stage::_GetNameFront() const {
    return CardTypeName(RowType3(front.Mask()));
}

int Stage::_CountAceBack() const {
    return PopCount(back.Mask() & kAces);
}

int Stage::_CountAceMiddle() const {
    return PopCount(middle.Mask() & kAces);
}

int Stage::_CountAceFront() const {
    return PopCount(front.Mask() & kAces);
}

int Stage::_CountAce() const {
    return _CountAceBack() + _CountAceMiddle() + _CountAceFront();
}

bool Stage::_ContainKingAndAce(const Collection& col) {
    return RowWeights::ContainKingAndAce(col.Mask());
}

bool Stage::_ContainAce(const Collection& col) {
    return RowWeights::ContainAce(col.Mask());
}

bool Stage::_CheckRankPairs(const Collection& col) {
    return RowWeights::CheckRankPairs(col.Mask());
}

}  // namespace NUX::TARVIO
