/*
 * Precomputes the possible rows of one hand so that a split can be seated by copying looked-up
 * figures. TheTables numbers sets of card positions, the same for any hand, and the constructor
 * fills the row vectors in that numbering, so an index found through the tables fits the vectors
 * directly. Play and Reseat then combine three rows with the hand-wide figures kept in base_.
 */
#include "game/analysis/Splits.h"

#include "game/logic/RowKey.h"
#include "game/logic/ZANLogic.h"
#include "game/logic/ZANScoreCard.h"

namespace NUX::TARVIO::Analysis {

// Made once for the process and only read after.
const Splits::Tables& Splits::TheTables() {
    static const Tables tables = [] {
        Tables t;
        int backs = 0, threes = 0, picks = 0;
        // Counting upwards fixes the split order: set 31 (positions 0 to 4) is back 0 and set 47
        // (positions 0 to 3 and 5) is back 1. Index entries of sets with other sizes stay 0 and
        // mean nothing.
        for (unsigned s = 0; s < (1u << 13); ++s) {
            if (std::popcount(s) == 5) {
                t.fiveIndex[s] = static_cast<std::uint16_t>(backs);
                t.backSets[static_cast<std::size_t>(backs++)] = s;
            } else if (std::popcount(s) == 3) {
                t.threeIndex[s] = static_cast<std::uint16_t>(threes);
                t.threeSets[static_cast<std::size_t>(threes++)] = s;
            }
            if (s < (1u << 8) && std::popcount(s) == 5) {
                t.middlePicks[static_cast<std::size_t>(picks++)] = s;
            }
        }
        return t;
    }();
    return tables;
}

Splits::Splits(std::uint64_t hand13, int seat, const ZANGameLogic& logic)
    : hand_(hand13), seat_(seat) {
    int n = 0;
    for (std::uint64_t m = hand13; m != 0 && n < 13; m &= m - 1) {
        cards_[static_cast<std::size_t>(n++)] = m & (~m + 1);
    }
    const ZANFullCardType hand = ZANLogic::Instance().CheckTypeFullCards(hand13);
    // The rows evaluated here are placeholders; Reseat overwrites their keys and points for each
    // split.
    base_ = PlayedSeat(seat, Stage(Collection(hand13)), hand, logic);
    const ZANScoreCard points;
    for (ZANSpecialType t :
         {ZANSpecialType::Unknown, ZANSpecialType::ThreeStraight, ZANSpecialType::ThreeFlush}) {
        arrangementPoints_[static_cast<std::size_t>(t)] = points._GetScoreCardFullType(t);
    }
    const Tables& t = TheTables();
    backs_.reserve(kBacks);
    middles_.reserve(kBacks);
    for (unsigned positions : t.backSets) {
        const std::uint64_t cards = CardsAt(positions);
        const Collection row(cards);
        Row r{cards, RowKey5(cards), points._GetScoreCardStageBack(row), FiveCardFacts(row)};
        backs_.push_back(r);
        // Key and facts do not depend on the position, so only the points change, and one
        // fiveIndex entry serves both vectors.
        r.points = points._GetScoreCardStageMiddle(row);
        middles_.push_back(r);
    }
    fronts_.reserve(t.threeSets.size());
    for (unsigned positions : t.threeSets) {
        const std::uint64_t cards = CardsAt(positions);
        const Collection row(cards);
        fronts_.push_back(
            {cards, RowKey3(cards), points._GetScoreCardStageFront(row), FrontFacts(row, logic)});
    }
}

// Bit p stands for the p-th lowest card: positions 19 (binary 10011) gives cards 0, 1 and 4.
std::uint64_t Splits::CardsAt(unsigned positions) const {
    std::uint64_t cards = 0;
    for (; positions != 0; positions &= positions - 1) {
        cards |= cards_[static_cast<std::size_t>(std::countr_zero(positions))];
    }
    return cards;
}

SeatPlay Splits::Play(const Row& back, const Row& middle, const Row& front) const {
    SeatPlay play = base_;
    Reseat(back, middle, front, play);
    return play;
}

void Splits::Reseat(const Row& back, const Row& middle, const Row& front, SeatPlay& play) const {
    ShowdownSeat& s = play.seat;
    s.rowKey = {back.key, middle.key, front.key};
    s.rowPoints = {back.points, middle.points, front.points};
    // As PlayedSeat reads rows: only the player forms special arrangements
    // (without a special hand) and can be mis-set.
    if (seat_ == 0) {
        play.busted = !KeysInOrder(back.key, middle.key, front.key);
        if (s.hand == ZANFullCardType::Unknown) {
            // Written even when it is Unknown, so that nothing lingers from the split seated
            // before in the same SeatPlay.
            s.arrangement = SpecialArrangementOf(back.facts, middle.facts, front.facts);
            s.arrangementPoints = arrangementPoints_[static_cast<std::size_t>(s.arrangement)];
        }
    }
}

// Needs i below kCount. For i = 100 it walks back 1, splits 56 to 111, and keeps the one numbered
// 100.
Stage Splits::StageOf(int i) const {
    Stage stage;
    ForEach(i / kMiddles, i / kMiddles + 1,
            [&](int index, const Row& b, const Row& m, const Row& f) {
                if (index == i) {
                    stage = Stage(b.cards, m.cards, f.cards);
                }
            });
    return stage;
}

}  // namespace NUX::TARVIO::Analysis
