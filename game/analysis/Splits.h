#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "game/analysis/Seats.h"
#include "game/logic/SpecialArrangement.h"
#include "game/logic/Stage.h"
#include "game/logic/ZANGameLogic.h"

namespace NUX::TARVIO::Analysis {

// Every split of a thirteen-card hand into a back row of five, a middle row
// of five and a front row of three: 1,287 backs times 56 middles, 72,072 in
// all, mis-set ones included. Each possible row is looked up once (its key,
// its points in its position, what it brings to a special arrangement), so a
// split is seated from three table entries and never classified again.
//
// Split number i has the (i / 56)-th back row and the (i % 56)-th middle row
// of the eight cards left; the order is fixed, so "the first best split" is
// the same split on every run.
class Splits {
  public:
    static constexpr int kBacks = 1287;
    static constexpr int kMiddles = 56;
    static constexpr int kCount = kBacks * kMiddles;
    static constexpr int kFronts = 286;

    // One possible row of the hand, looked up.
    struct Row {
        std::uint64_t cards = 0;
        std::uint64_t key = 0;
        std::int32_t points = 0;  // as the row it is used for (back, middle or front)
        ArrangementFacts facts;
    };

    // `seat` decides who may form special arrangements and be mis-set (seat 0).
    Splits(std::uint64_t hand13, int seat, const ZANGameLogic& logic);

    std::uint64_t Hand() const { return hand_; }
    int Seat() const { return seat_; }
    ZANFullCardType HandType() const { return base_.seat.hand; }

    // Calls visit(i, back, middle, front) for every split of the backs
    // [firstBack, lastBack), in split order.
    template <class Visit>
    void ForEach(int firstBack, int lastBack, Visit&& visit) const {
        const Tables& t = TheTables();
        for (int b = firstBack; b < lastBack; ++b) {
            const unsigned eight = 0x1FFFu & ~t.backSets[static_cast<std::size_t>(b)];
            std::array<unsigned, 8> left{};
            int n = 0;
            for (unsigned rest = eight; rest != 0; rest &= rest - 1) {
                left[static_cast<std::size_t>(n++)] = rest & (0u - rest);
            }
            const Row& backRow = backs_[static_cast<std::size_t>(b)];
            for (int m = 0; m < kMiddles; ++m) {
                unsigned middle = 0;
                for (unsigned pick = t.middlePicks[static_cast<std::size_t>(m)]; pick != 0;
                     pick &= pick - 1) {
                    middle |= left[static_cast<std::size_t>(std::countr_zero(pick))];
                }
                visit(b * kMiddles + m, backRow, middles_[t.fiveIndex[middle]],
                      fronts_[t.threeIndex[eight & ~middle]]);
            }
        }
    }

    // A split seated from its rows: keys, points, and for the player the
    // special arrangement and the mis-set.
    SeatPlay Play(const Row& back, const Row& middle, const Row& front) const;
    // The same written into a seat already holding Play's hand-wide figures
    // (any split's): only what differs from split to split is written.
    void Reseat(const Row& back, const Row& middle, const Row& front, SeatPlay& play) const;
    // Split i's rows.
    Stage StageOf(int i) const;
    // Back row number b (the back of splits b * 56 to b * 56 + 55).
    const Row& BackRow(int b) const { return backs_[static_cast<std::size_t>(b)]; }
    // Three-card row number f of the hand.
    const Row& FrontRow(int f) const { return fronts_[static_cast<std::size_t>(f)]; }

  private:
    // Position sets: the 5-of-13 backs in order, the 5-of-8 picks of a
    // middle, and where each 5-of-13 and 3-of-13 set sits in the row tables.
    struct Tables {
        std::array<unsigned, kBacks> backSets{};
        std::array<unsigned, kMiddles> middlePicks{};
        std::array<std::uint16_t, 8192> fiveIndex{};
        std::array<std::uint16_t, 8192> threeIndex{};
        std::array<unsigned, kFronts> threeSets{};
    };
    static const Tables& TheTables();

    std::uint64_t CardsAt(unsigned positions) const;

    std::uint64_t hand_;
    int seat_;
    std::array<std::uint64_t, 13> cards_{};            // the hand's cards, lowest first
    SeatPlay base_;                                    // the seat's hand-wide figures
    std::array<std::int32_t, 3> arrangementPoints_{};  // by ZANSpecialType
    std::vector<Row> backs_;                           // five-card rows, back points
    std::vector<Row> middles_;                         // the same rows, middle points
    std::vector<Row> fronts_;                          // three-card rows
};

}  // namespace NUX::TARVIO::Analysis
