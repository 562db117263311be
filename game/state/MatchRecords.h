#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/logic/Stage.h"
#include "game/state/ZANGamePlayRecords.h"

// What a settled match adds to the stored records, and what the statistics
// boards show of them. Pure functions of the records and "now" (ticks of
// 100 ns since year 1); the table stores the results, the menu reads them.
namespace NUX::TARVIO::MatchRecords {

using Records = ZANGamePlayRecords;

// Matches the history keeps.
inline constexpr std::size_t kHistoryLimit = 15;

// History card list: the player's cards in panel order (positions 0-12), then
// robots 1 to 3, each as back, middle and front row in display order.
std::vector<std::int32_t> HistoryCards(const std::array<std::int32_t, 13>& panel,
                                       const std::array<Stage, 4>& stages);
// Puts entry in front; the oldest beyond kHistoryLimit drop out.
void PrependHistory(Records::ListHistory& list, Records::History entry);

// The player's record of a match with chip result `chips` (stake x P[0]):
// a win with chipWin when positive, a loss with chipLose when negative, no
// count when 0.
Records::StatisticMainPlayer PlayerResult(std::int64_t chips, std::int64_t now);
void PrependStatistic(Records::ListStatisticMainPlayer& list, Records::StatisticMainPlayer entry);

// Counts robot seats 1-3 by avatar index (robot identity): a negative chip
// result is a loss, anything else a win. Indexes outside 0-9 are not counted.
void CountRobotResults(Records::StatisticScoreBot& bots, const std::array<std::int32_t, 3>& avatars,
                       const std::array<std::int64_t, 3>& chips);

// Age limits of the three board columns, in seconds: a day, a week, 30 days.
inline constexpr std::array<std::int64_t, 3> kColumnSeconds = {86'400, 604'800, 2'592'000};

// Moves out of the newest-first list what the boards can never show again
// into the all-time totals: every result from the first one more than 30
// days old on (the boards' walk stops there), and any beyond the list's
// kMaxEntries. totals.tickTime becomes the newest time folded in. The
// boards read the same after as before; a figure over all matches reads
// the totals plus the list. True when anything moved.
bool FoldStatistics(Records::ListStatisticMainPlayer& list, Records::StatisticMainPlayer& totals,
                    std::int64_t now);
// The totals plus every result of the list: all matches ever settled.
Records::StatisticMainPlayer AllTimeStatistics(const Records::ListStatisticMainPlayer& list,
                                               const Records::StatisticMainPlayer& totals);

// Running sums of the newest-first list: column 0 the records at most a day
// old, column 1 adds those at most a week old, column 2 those at most 30 days
// old. Each column stops at the first record too old for it.
std::array<Records::StatisticMainPlayer, 3> StatisticColumns(
    const Records::ListStatisticMainPlayer& list, std::int64_t now);

}  // namespace NUX::TARVIO::MatchRecords
