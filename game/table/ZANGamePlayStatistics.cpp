// What a settled match adds to the stored records, and the statistics board
// of the table. The records and their arithmetic are MatchRecords'; these
// only gather the match's figures into the new stored texts. The settlement
// stores them together with the balances (nothing here stores anything).
#include "engine/runtime/App.h"
#include "game/services/SoundClips.h"
#include "game/services/ZANSoundManager.h"
#include "game/state/MatchRecords.h"
#include "game/state/SkillRecord.h"
#include "game/state/ZANChipManager.h"
#include "game/table/SceneServices.h"
#include "game/table/ZANGamePlay.h"
#include "game/ui/StatisticsBoard.h"

namespace NUX::TARVIO {

// Gathers the match into one entry, hands it to PrependHistory with the list parsed from the
// stored text, and returns the result as new text. The stored record stays as it was until the
// caller stores that text. `balances` is indexed by seat.
std::string ZANGamePlay::_UpdateHistory(const SeatArray<std::int64_t>& balances) {
    Step("history");
    ZANGameManager& m = GameManager();
    History entry;
    entry.indexCardIcon = m._GetIndexCardIcon();
    entry.ticksTime = app().LocalNowTicks();
    for (int s = 0; s < kSeats; ++s) {
        // A seat without a name label still adds an empty name, so the three lists stay equally
        // long and position s means the same seat in each.
        const engine::Text* name = namePlayer[s];
        entry.namePlayer.push_back(name != nullptr ? name->text : std::string());
        entry.moneyPlayer.push_back(balances[s]);
        entry.indexAvatarPlayer.push_back(m.GetIndexAvatarPlayer(s));
    }
    std::array<std::int32_t, 13> panel{};
    for (int p = 0; p < 13; ++p) {
        panel[p] = _DicIndexCardIndex[p];
    }
    entry.indexCard = MatchRecords::HistoryCards(panel, stages);
    entry.strongRobots = strongRobots_ ? 1 : 0;
    ListHistory history = ListHistory::FromJson(m.GetHisToryGame());
    MatchRecords::PrependHistory(history, std::move(entry));
    return history.ToJson();
}

// Returns the new text of the list and writes `*total` only when FoldStatistics returns true;
// otherwise `*total` keeps what the caller put there. `total` must point to a value.
std::string ZANGamePlay::_UpdateStaticMainPlayer(std::optional<std::string>* total) {
    Step("statistics");
    ZANGameManager& m = GameManager();
    // One clock reading serves both the new result and the fold, so the two agree even if midnight
    // passes in between.
    const std::int64_t now = app().LocalNowTicks();
    ListStatisticMainPlayer entries = ListStatisticMainPlayer::FromJson(m.GetStatisticMainPlayer());
    StatisticMainPlayer result = MatchRecords::PlayerResult(showdown_.chips[0], now);
    result.strongRobots = strongRobots_ ? 1 : 0;
    // The new result goes in before the fold, so the fold already works on a list that includes
    // it.
    MatchRecords::PrependStatistic(entries, result);
    // The list stays what the boards show; the rest goes into the totals.
    StatisticMainPlayer totals = StatisticMainPlayer::FromJson(m.GetStatisticMainPlayerTotal());
    if (MatchRecords::FoldStatistics(entries, totals, now)) {
        *total = totals.ToJson();
    }
    return entries.ToJson();
}

std::string ZANGamePlay::_UpdateStaticScoreBot() {
    Step("robot statistics");
    ZANGameManager& m = GameManager();
    StatisticScoreBot bots = StatisticScoreBot::FromJson(m.GetStatisticScoreBot());
    // Both arrays run over seats 1 to 3, so position i is seat i + 1: avatars[0] and chips[0]
    // belong to seat 1. Seat 0 goes through _UpdateStaticMainPlayer instead.
    const std::array<std::int32_t, 3> avatars = {
        m.GetIndexAvatarPlayer(1), m.GetIndexAvatarPlayer(2), m.GetIndexAvatarPlayer(3)};
    const std::array<std::int64_t, 3> chips = {showdown_.chips[1], showdown_.chips[2],
                                               showdown_.chips[3]};
    MatchRecords::CountRobotResults(bots, avatars, chips);
    return bots.ToJson();
}

// The three columns are worked out from ListStatistic as it stands now, while the skill figures
// are parsed afresh from the stored record.
void ZANGamePlay::_UpdateStatistic() {
    const auto columns = MatchRecords::StatisticColumns(ListStatistic, app().LocalNowTicks());
    for (int i = 0; i < 3; ++i) {
        _UpdateStatisticBoard(columns[i], i);
    }
    ui::ShowSkill(statistic, SkillRecord::FromJson(GameManager().GetSkillRecord()));
}

void ZANGamePlay::_UpdateStatisticBoard(const StatisticMainPlayer& column, int index) {
    if (statistic._StatisticDialog == nullptr || index < 0 || index > 2) {
        return;
    }
    ui::ShowStatisticColumn(statistic, index, column.win, column.lose, column.chipWin,
                            column.chipLose);
}

void ZANGamePlay::_ShowStatisticDialog() {
    PlayEffect(SoundClips::kClick);
    if (statistic._StatisticDialog != nullptr) {
        statistic._StatisticDialog->SetActive(true);
    }
    // Scale 0 holds scaled game time while the board is open; _CloseStatisticDialog sets it to 1
    // again, whatever it was before.
    SetTimeScale(0);
}

void ZANGamePlay::_CloseStatisticDialog() {
    PlayEffect(SoundClips::kClick);
    if (statistic._StatisticDialog != nullptr) {
        statistic._StatisticDialog->SetActive(false);
    }
    SetTimeScale(1);
}

}  // namespace NUX::TARVIO
