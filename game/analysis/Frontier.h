#pragma once

#include <vector>

#include "game/analysis/Splits.h"

namespace NUX::TARVIO::Analysis {

// The splits worth a look. A legal split whose back, middle and front rows
// are each at least as strong (by key) as another's wins every row the other
// wins against any rows at all, takes at least as many points for each (row
// points only grow with the type) and sweeps whoever the other sweeps, so
// the other can never score more: only the legal splits that no other
// dominates are kept, the first in split order of equal ones. For the player
// the splits that form a special arrangement are worth the same whatever
// the deal; one of them stands for all. Mis-set splits are left out.
std::vector<int> WorthALook(const Splits& splits);

}  // namespace NUX::TARVIO::Analysis
