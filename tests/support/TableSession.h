#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/App.h"

namespace NUX::TARVIO::testing {

// What the earlier scenes leave for the table: hand evaluation up, the
// surviving game, sound and ads managers, the first chips, and the menu's
// table choice (three robots, the stake, their chips). The table scene and a
// stand-in menu scene are registered and loadable; nothing is loaded yet.
void PrepareTable(engine::App& app, std::int64_t stake);

// `cards` (the first seats' hands, 13 each) and after them the cards not yet
// dealt, in ascending index, round the `seats` seats that are left.
std::vector<int> DealTheRest(std::vector<int> cards, int seats);

// A saved match of these 52 card indexes (seat s gets entries 13s..13s+12)
// at this stake: the table resumes it when it loads.
void SaveDeal(const std::vector<int>& cards, std::int64_t stake);

}  // namespace NUX::TARVIO::testing
