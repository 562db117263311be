/*
 * Works out the three robots' rows as three pool jobs, each writing its own element of the result,
 * so they need no lock.
 */
#include "game/table/StrongRobots.h"

#include "game/analysis/StrongRobot.h"
#include "game/table/BackgroundWork.h"

namespace NUX::TARVIO {

std::array<Stage, 3> StrongRobotRows(const std::array<std::uint64_t, 3>& hands,
                                     std::uint64_t seed) {
    std::array<Stage, 3> rows{};
    AnalysisPool().Run(3, [&](int, int robot) {
        rows[robot] = Analysis::StrongRobotStage(hands[robot], robot + 1, seed);
    });
    return rows;
}

}  // namespace NUX::TARVIO
