#pragma once

#include <cstdint>
#include <vector>

#include "game/logic/Stage.h"
#include "game/logic/ZANGameLogic.h"

namespace NUX::TARVIO::Analysis {

// How hard the strong robot thinks: a fixed budget of sampled deals per
// decision. Every candidate is settled against the first deals; the best
// few go on against the rest, and the best of those by all their deals is
// played. More deals, better choices, slower robot.
struct StrongRobotSettings {
    // The robots' searches of a deal are shared by every candidate, so more
    // finalists cost little: twenty on 136 more deals play slightly better
    // than six, for a few per cent more time.
    int deals = 200;
    int firstRound = 64;
    int finalists = 20;
    // Look at every legal split worth a look (WorthALook); false keeps to the
    // game's own candidates (_AllKindStage), for comparison.
    bool everySplit = true;
};

// The strong robot's rows for a thirteen-card hand in `seat` (0 the player's,
// 1 to 3 the robots'): of the legal splits worth a look (WorthALook), the one
// with the most expected points against three game robots, by its own
// seeded sampling. A function of the hand, the seat and the seed alone; it
// runs on the calling thread. A special hand is played as the game's robot
// plays it (its rows are never compared).
Stage StrongRobotStage(std::uint64_t hand13, int seat, std::uint64_t seed,
                       const StrongRobotSettings& settings = {});

}  // namespace NUX::TARVIO::Analysis
