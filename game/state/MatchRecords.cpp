/*
 * Turns settled matches into records and sums them for the boards. The statistics rest on one
 * newest-first list: PrependStatistic adds at the front, StatisticColumns walks from there until a
 * record is too old, and FoldStatistics cuts off the tail and adds it to the totals. Each result
 * is therefore either in the list or in the totals, and AllTimeStatistics can add the two without
 * counting a match twice.
 */
#include "game/state/MatchRecords.h"

#include <algorithm>
#include <limits>

#include "base/Saturating.h"
#include "base/Ticks.h"
#include "game/logic/ZANSortCard.h"

namespace NUX::TARVIO::MatchRecords {
namespace {

void AppendRow(std::vector<std::int32_t>& out, const Collection& row, const ZANSortCard& sorter) {
    // Sorting works on a local copy, so the stage keeps its own card order.
    std::vector<int> cards = row.GetCardsIndex();
    sorter._SortCard(cards);
    out.insert(out.end(), cards.begin(), cards.end());
}

}  // namespace

std::vector<std::int32_t> HistoryCards(const std::array<std::int32_t, 13>& panel,
                                       const std::array<Stage, 4>& stages) {
    const ZANSortCard sorter;
    std::vector<std::int32_t> out(panel.begin(), panel.end());
    out.reserve(52);
    // Stage 0 is skipped because the player's cards come from the panel. With 13 cards for each
    // robot the list reaches 13 + 3 * 13 = 52, the size reserved.
    for (int s = 1; s < 4; ++s) {
        AppendRow(out, stages[s].back, sorter);
        AppendRow(out, stages[s].middle, sorter);
        AppendRow(out, stages[s].front, sorter);
    }
    return out;
}

void PrependHistory(Records::ListHistory& list, Records::History entry) {
    list.histories.insert(list.histories.begin(), std::move(entry));
    if (list.histories.size() > kHistoryLimit) {
        list.histories.resize(kHistoryLimit);
    }
}

Records::StatisticMainPlayer PlayerResult(std::int64_t chips, std::int64_t now) {
    Records::StatisticMainPlayer s;
    if (chips > 0) {
        s.win = 1;
        s.chipWin = static_cast<std::uint64_t>(chips);
    } else if (chips < 0) {
        s.lose = 1;
        // Negating as unsigned avoids signed overflow: -5 becomes 5, and the lowest int64 becomes
        // 2^63, which has no positive int64 form.
        s.chipLose = 0 - static_cast<std::uint64_t>(chips);  // exact for the lowest value too
    }
    s.tickTime = now;
    return s;
}

void PrependStatistic(Records::ListStatisticMainPlayer& list, Records::StatisticMainPlayer entry) {
    list.statistics.insert(list.statistics.begin(), entry);
}

void CountRobotResults(Records::StatisticScoreBot& bots, const std::array<std::int32_t, 3>& avatars,
                       const std::array<std::int64_t, 3>& chips) {
    for (std::size_t r = 0; r < avatars.size(); ++r) {
        const std::int32_t i = avatars[r];
        if (i < 0 || i >= Records::StatisticScoreBot::kIdentities) {
            continue;
        }
        std::int32_t& count = chips[r] < 0 ? bots.Lose[i] : bots.Win[i];
        // A full counter stays at its maximum, since signed overflow is undefined.
        if (count < std::numeric_limits<std::int32_t>::max()) {
            ++count;
        }
    }
}

bool FoldStatistics(Records::ListStatisticMainPlayer& list, Records::StatisticMainPlayer& totals,
                    std::int64_t now) {
    const std::int64_t limit = kColumnSeconds.back() * NUX::CORE::kTicksPerSecond;
    auto& entries = list.statistics;
    std::size_t keep = 0;
    // Finds the first entry to fold; all behind it go too, even younger ones. With ages of 1, 31
    // and 2 days, keep ends at 1 and the last two are folded, because StatisticColumns would never
    // get past the second. A time ahead of now gives a negative age and counts as recent.
    while (keep < entries.size() && keep < Records::ListStatisticMainPlayer::kMaxEntries &&
           NUX::CORE::SaturatingSub(now, entries[keep].tickTime) <= limit) {
        ++keep;
    }
    if (keep == entries.size()) {
        return false;
    }
    for (std::size_t i = keep; i < entries.size(); ++i) {
        totals += entries[i];
        // The tail need not be in time order, so the newest time is searched for and not taken
        // from its first entry.
        totals.tickTime = std::max(totals.tickTime, entries[i].tickTime);
    }
    entries.resize(keep);
    return true;
}

Records::StatisticMainPlayer AllTimeStatistics(const Records::ListStatisticMainPlayer& list,
                                               const Records::StatisticMainPlayer& totals) {
    Records::StatisticMainPlayer sum = totals;
    for (const Records::StatisticMainPlayer& s : list.statistics) {
        sum += s;
    }
    return sum;
}

std::array<Records::StatisticMainPlayer, 3> StatisticColumns(
    const Records::ListStatisticMainPlayer& list, std::int64_t now) {
    std::array<Records::StatisticMainPlayer, 3> columns{};
    Records::StatisticMainPlayer sum;
    // Both sum and next carry over from column to column, so the limits must rise. One win each at
    // ages of 12 hours, 3, 10 and 40 days gives 1, 2 and 3 wins. A record that ends one column is
    // tested again against the next limit.
    std::size_t next = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const std::int64_t limit = kColumnSeconds[c] * NUX::CORE::kTicksPerSecond;
        while (next < list.statistics.size() &&
               NUX::CORE::SaturatingSub(now, list.statistics[next].tickTime) <= limit) {
            sum += list.statistics[next];
            ++next;
        }
        columns[c] = sum;
    }
    return columns;
}

}  // namespace NUX::TARVIO::MatchRecords
