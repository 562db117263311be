#pragma once

#include <cstdint>

#include "game/analysis/Stream.h"
#include "game/logic/Candidates.h"
#include "game/logic/SeatsAndRows.h"
#include "game/logic/Showdown.h"
#include "game/logic/Stage.h"
#include "game/logic/ZANCardType.h"
#include "game/logic/ZANGameLogic.h"

// How the table seats a hand at the showdown, as plain functions the analysis
// shares: the robots' rows, and what a seat's rows come to (the player's
// special arrangement and mis-set are read from the rows, as the panel reads
// them).
namespace NUX::TARVIO::Analysis {

// One seat ready to settle: looked up once, settled against many tables.
struct SeatPlay {
    ShowdownSeat seat;
    bool busted = false;  // the player's rows are mis-set (seat 0 only)
};

// What `rows` come to in `seat` for a hand of kind `hand`. Only the player
// (seat 0) forms special arrangements and can be mis-set; a robot's rows are
// compared as they are.
SeatPlay PlayedSeat(int seat, const Stage& rows, ZANFullCardType hand, const ZANGameLogic& logic);

// The rows the game's robot plays for a thirteen-card hand, the four-pair
// coin drawn from `stream`; a special hand keeps its cards as dealt (its rows
// are never compared).
Stage RobotRows(std::uint64_t hand13, ZANFullCardType hand, const ZANGameLogic& logic,
                Stream& stream);

// A table of four played seats; robot seat s is present at index s - 1.
ShowdownTable TableOf(const std::array<SeatPlay, kSeats>& seats,
                      const std::array<bool, kSeats - 1>& robotPresent);

}  // namespace NUX::TARVIO::Analysis
