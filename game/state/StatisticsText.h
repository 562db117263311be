#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/ZANGamePlayRecords.h"

// The stored text of the player's results, {"statistics":[{...},...]}, read
// and written without a JSON tree: the list is the longest record (earlier
// versions kept every match, up to the preferences file's cap) and is read
// and written at every settlement.
namespace NUX::TARVIO::StatisticsText {

using Entry = ZANGamePlayRecords::StatisticMainPlayer;

// The results text holds, in order. `whole` is false when the text is not
// such a list or any entry in it is not a result (those are left out), when
// it nests deeper than `maxDepth` or holds more than `maxValues` values; the
// entries read before a fault are kept.
std::vector<Entry> Read(std::string_view text, int maxDepth, std::size_t maxValues, bool* whole);

// The compact text of the list, as a JSON tree's compact dump would write it.
std::string Write(const std::vector<Entry>& entries);

}  // namespace NUX::TARVIO::StatisticsText
