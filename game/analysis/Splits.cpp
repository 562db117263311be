#include "game/analysis/Splits.h"

#include "game/logic/RowKey.h"
#include "game/logic/ZANLogic.h"
#include "game/logic/ZANScoreCard.h"

namespace NUX::TARVIO::Analysis {
namespace {

// The k-of-n position sets as bit sets, ascending.
std::vector<unsigned> SetsOf(int n, int k) {
    std::vector<unsigned> sets;
    for (unsigned s = 0; s < (1u << n); ++s) {
        if (std::popcount(s) == k) {
            sets.push_back(s);
        }
    }
    return sets;
}

// Position set -> its place among the sets of its size, for every 13-bit set.
std::vector<std::uint16_t> IndexOf(const std::vector<unsigned>& sets) {
    std::vector<std::uint16_t> index(1u << 13, 0);
    for (std::size_t i = 0; i < sets.size(); ++i) {
        index[sets[i]] = static_cast<std::uint16_t>(i);
    }
    return index;
}

const std::vector<unsigned>& Fives() {
    static const std::vector<unsigned> sets = SetsOf(13, 5);
    return sets;
}

const std::vector<unsigned>& Threes() {
    static const std::vector<unsigned> sets = SetsOf(13, 3);
    return sets;
}

}  // namespace

const std::array<unsigned, Splits::kBacks>& Splits::kBackSets() {
    static const std::array<unsigned, kBacks> sets = [] {
        std::array<unsigned, kBacks> out{};
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] = Fives()[i];
        }
        return out;
    }();
    return sets;
}

const std::array<unsigned, Splits::kMiddles>& Splits::kMiddlePicks() {
    static const std::array<unsigned, kMiddles> picks = [] {
        std::array<unsigned, kMiddles> out{};
        const std::vector<unsigned> sets = SetsOf(8, 5);
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] = sets[i];
        }
        return out;
    }();
    return picks;
}

std::size_t Splits::FiveIndex(unsigned positions) {
    static const std::vector<std::uint16_t> index = IndexOf(Fives());
    return index[positions];
}

std::size_t Splits::ThreeIndex(unsigned positions) {
    static const std::vector<std::uint16_t> index = IndexOf(Threes());
    return index[positions];
}

Splits::Splits(std::uint64_t hand13, int seat, const ZANGameLogic& logic)
    : hand_(hand13), seat_(seat) {
    int n = 0;
    for (std::uint64_t m = hand13; m != 0 && n < 13; m &= m - 1) {
        cards_[static_cast<std::size_t>(n++)] = m & (~m + 1);
    }
    const ZANFullCardType hand = ZANLogic::Instance().CheckTypeFullCards(hand13);
    base_ = PlayedSeat(seat, Stage(Collection(hand13)), hand, logic);
    const ZANScoreCard points;
    for (ZANSpecialType t :
         {ZANSpecialType::Unknown, ZANSpecialType::ThreeStraight, ZANSpecialType::ThreeFlush}) {
        arrangementPoints_[static_cast<std::size_t>(t)] = points._GetScoreCardFullType(t);
    }
    backs_.reserve(kBacks);
    middles_.reserve(kBacks);
    for (unsigned positions : Fives()) {
        const std::uint64_t cards = CardsAt(positions);
        const Collection row(cards);
        Row r{cards, RowKey5(cards), points._GetScoreCardStageBack(row), FiveCardFacts(row)};
        backs_.push_back(r);
        r.points = points._GetScoreCardStageMiddle(row);
        middles_.push_back(r);
    }
    fronts_.reserve(Threes().size());
    for (unsigned positions : Threes()) {
        const std::uint64_t cards = CardsAt(positions);
        const Collection row(cards);
        fronts_.push_back(
            {cards, RowKey3(cards), points._GetScoreCardStageFront(row), FrontFacts(row, logic)});
    }
}

std::uint64_t Splits::CardsAt(unsigned positions) const {
    std::uint64_t cards = 0;
    for (; positions != 0; positions &= positions - 1) {
        cards |= cards_[static_cast<std::size_t>(std::countr_zero(positions))];
    }
    return cards;
}

SeatPlay Splits::Play(const Row& back, const Row& middle, const Row& front) const {
    SeatPlay play = base_;
    ShowdownSeat& s = play.seat;
    s.rowKey = {back.key, middle.key, front.key};
    s.rowPoints = {back.points, middle.points, front.points};
    // As PlayedSeat reads rows: only the player forms special arrangements
    // (without a special hand) and can be mis-set.
    if (seat_ == 0) {
        play.busted = !KeysInOrder(back.key, middle.key, front.key);
        if (s.hand == ZANFullCardType::Unknown) {
            s.arrangement = SpecialArrangementOf(back.facts, middle.facts, front.facts);
            s.arrangementPoints = arrangementPoints_[static_cast<std::size_t>(s.arrangement)];
        }
    }
    return play;
}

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
