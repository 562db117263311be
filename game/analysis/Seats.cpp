/*
 * Turns rows into the seat records a showdown is settled from, and picks a robot's rows for a
 * hand. RobotRows yields a Stage, PlayedSeat evaluates such a Stage into a SeatPlay, and TableOf
 * packs four of those into a ShowdownTable.
 */
#include "game/analysis/Seats.h"

#include "game/logic/RowKey.h"
#include "game/logic/SpecialArrangement.h"

namespace NUX::TARVIO::Analysis {

SeatPlay PlayedSeat(int seat, const Stage& rows, ZANFullCardType hand, const ZANGameLogic& logic) {
    const bool player = seat == 0;
    const ZANSpecialType arrangement = player && hand == ZANFullCardType::Unknown
                                           ? SpecialArrangement(rows, logic)
                                           : ZANSpecialType::Unknown;
    SeatPlay play{PrepareSeat(rows, hand, arrangement), false};
    const auto& keys = play.seat.rowKey;
    play.busted = player && !KeysInOrder(keys[kRowBack], keys[kRowMiddle], keys[kRowFront]);
    return play;
}

Stage RobotRows(std::uint64_t hand13, ZANFullCardType hand, const ZANGameLogic& logic,
                Stream& stream) {
    const Collection cards(hand13);
    // Returns before anything is drawn, so a special hand leaves the stream where it was.
    if (hand != ZANFullCardType::Unknown) {
        return Stage(cards);
    }
    const Candidates::Draw draw = [&stream](int lo, int hi) { return stream.Range(lo, hi); };
    return logic._AIGetStageMax(cards, draw);
}

ShowdownTable TableOf(const std::array<SeatPlay, kSeats>& seats,
                      const std::array<bool, kSeats - 1>& robotPresent) {
    ShowdownTable table;
    for (int s = 0; s < kSeats; ++s) {
        table.seats[static_cast<std::size_t>(s)] = seats[static_cast<std::size_t>(s)].seat;
    }
    // Seat 0's flag is the only one carried over; PlayedSeat leaves it false for the other seats.
    table.playerBusted = seats[0].busted;
    table.robotPresent = robotPresent;
    return table;
}

}  // namespace NUX::TARVIO::Analysis
