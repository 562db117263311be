// What a settled match adds to the stored records, and the statistics board
// of the table. The records and their arithmetic are MatchRecords'; these
// only gather the match's figures and store the results. The settlement
// saves them together with the balances (nothing here saves on its own).
#include "engine/runtime/App.h"
#include "game/menu/SoundClips.h"
#include "game/state/ZANChipManager.h"
#include "game/table/MatchRecords.h"
#include "game/table/SceneServices.h"
#include "game/table/ZANGamePlay.h"
#include "game/ui/StatisticsBoard.h"

namespace NUX::TARVIO {

void ZANGamePlay::_UpdateHistory() {
    ZANGameManager& m = GameManager();
    History entry;
    entry.indexCardIcon = m._GetIndexCardIcon();
    entry.ticksTime = app().LocalNowTicks();
    for (int s = 0; s < kSeats; ++s) {
        const engine::Text* name = namePlayer[static_cast<std::size_t>(s)];
        entry.namePlayer.push_back(name != nullptr ? name->text : std::string());
        entry.moneyPlayer.push_back(ZANChipManager::_GetChipPlayer(s));
        entry.indexAvatarPlayer.push_back(m.GetIndexAvatarPlayer(s));
    }
    std::array<std::int32_t, 13> panel{};
    for (int p = 0; p < 13; ++p) {
        panel[static_cast<std::size_t>(p)] = _DicIndexCardIndex[p];
    }
    entry.indexCard = MatchRecords::HistoryCards(panel, stages);
    ListHistory history = ListHistory::FromJson(m.GetHisToryGame());
    MatchRecords::PrependHistory(history, std::move(entry));
    m.SetHistoryGame(history.ToJson(), false);
}

void ZANGamePlay::_UpdateStaticMainPlayer() {
    ZANGameManager& m = GameManager();
    const std::int64_t now = app().LocalNowTicks();
    ListStatisticMainPlayer list = ListStatisticMainPlayer::FromJson(m.GetStatisticMainPlayer());
    MatchRecords::PrependStatistic(list, MatchRecords::PlayerResult(showdown_.chips[0], now));
    // The list stays what the boards show; the rest goes into the totals.
    StatisticMainPlayer totals = StatisticMainPlayer::FromJson(m.GetStatisticMainPlayerTotal());
    if (MatchRecords::FoldStatistics(list, totals, now)) {
        m.SetStatisticMainPlayerTotal(totals.ToJson(), false);
    }
    m.SetStatisticMainPlayer(list.ToJson(), false);
}

void ZANGamePlay::_UpdateStaticScoreBot() {
    ZANGameManager& m = GameManager();
    StatisticScoreBot bots = StatisticScoreBot::FromJson(m.GetStatisticScoreBot());
    const std::array<std::int32_t, 3> avatars = {
        m.GetIndexAvatarPlayer(1), m.GetIndexAvatarPlayer(2), m.GetIndexAvatarPlayer(3)};
    const std::array<std::int64_t, 3> chips = {showdown_.chips[1], showdown_.chips[2],
                                               showdown_.chips[3]};
    MatchRecords::CountRobotResults(bots, avatars, chips);
    m.SetStatisticScoreBot(bots.ToJson(), false);
    ListStatistic = ListStatisticMainPlayer::FromJson(m.GetStatisticMainPlayer());
    _UpdateStatistic();
}

void ZANGamePlay::_UpdateStatistic() {
    const auto columns = MatchRecords::StatisticColumns(ListStatistic, app().LocalNowTicks());
    for (int i = 0; i < 3; ++i) {
        _UpdateStatisticBoard(columns[static_cast<std::size_t>(i)], i);
    }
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
