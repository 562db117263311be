#pragma once

#include <array>
#include <cstdint>

#include "game/logic/Stage.h"

namespace NUX::TARVIO {

// The strong robot's rows for the three robot seats' hands (seat s at s - 1),
// worked out side by side on the analysis pool; the calling thread waits, so
// call it beside the frame (Beside). A function of the hands and the seed.
std::array<Stage, 3> StrongRobotRows(const std::array<std::uint64_t, 3>& hands, std::uint64_t seed);

}  // namespace NUX::TARVIO
