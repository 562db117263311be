// The menu's records: the history pages and the statistics board with its
// robot panels, read from the store at scene start.

#include "engine/runtime/App.h"
#include "game/menu/HistoryDate.h"
#include "game/menu/WinRate.h"
#include "game/menu/ZANMainMenu.h"
#include "game/services/ZANScoreHelper.h"
#include "game/services/ZANSoundManager.h"
#include "game/state/MatchRecords.h"
#include "game/state/SkillRecord.h"
#include "game/state/ZANGameManager.h"
#include "game/ui/Sprites.h"
#include "game/ui/StatisticsBoard.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO {
namespace {

using ui::SetShown;

// Takes the text by value and moves it in; a null label is skipped.
void SetText(engine::Text* t, std::string s) {
    if (t != nullptr) {
        t->text = std::move(s);
    }
}

}  // namespace

void ZANMainMenu::ReadRecords() {
    ZANGameManager& gm = GameManager();
    // The history is parsed once here and the pages work from this copy, so paging never goes back
    // to the store.
    ListHistory = ZANGamePlayRecords::ListHistory::FromJson(gm.GetHisToryGame());
    StatisticScoreBot = ZANGamePlayRecords::StatisticScoreBot::FromJson(gm.GetStatisticScoreBot());
    const std::string players = gm.GetStatisticMainPlayer();
    ListStatisticMainPlayer = ZANGamePlayRecords::ListStatisticMainPlayer::FromJson(players);
    // With no statistics stored, the columns keep the texts they were built with. The skill
    // display below is filled in either case.
    if (!players.empty()) {
        _UpdateStatistic();
    }
    ui::ShowSkill(statistics, SkillRecord::FromJson(gm.GetSkillRecord()));
}

void ZANMainMenu::_HistoryOpenButtonClick() {
    _IndexTabHistory = 0;
    // Filled before the board is shown, so it opens on the newest entry and not on the page left
    // behind last time.
    _UpdateInHistory(0);
    SetShown(_HistoryBoard, true);
}

void ZANMainMenu::_HistoryExitButtonClick() {
    _IndexTabHistory = 0;
    SetShown(_HistoryBoard, false);
}

void ZANMainMenu::_HistoryNextButtonClick() {
    const int last = static_cast<int>(ListHistory.histories.size()) - 1;
    // Stops at the last entry: with three entries the index goes 0, 1, 2 and stays at 2. With
    // none, `last` is -1 and the index stays 0.
    _IndexTabHistory = _IndexTabHistory < last ? _IndexTabHistory + 1 : (last > 0 ? last : 0);
    _UpdateInHistory(_IndexTabHistory);
}

void ZANMainMenu::_HistoryPreviousButtonClick() {
    _IndexTabHistory = _IndexTabHistory > 0 ? _IndexTabHistory - 1 : 0;
    _UpdateInHistory(_IndexTabHistory);
}

void ZANMainMenu::_UpdateInHistory(int index) {
    const auto& entries = ListHistory.histories;
    const bool empty = entries.empty();
    for (engine::GameObject* seat : _BoardPlayerInHistory) {
        SetShown(seat, !empty);
    }
    if (empty) {
        SetText(_DateInHistory, "");
        SetText(_TimeInHistory, "");
        SetText(pageInHistory, "");
        SetShown(_NotifyInHistory, true);
        // The button is tested first because its game object cannot be asked for through a null
        // pointer; SetShown gets null instead.
        SetShown(_PreviousButtonInHistory ? &_PreviousButtonInHistory->gameObject() : nullptr,
                 false);
        SetShown(_NextButtonInHistory ? &_NextButtonInHistory->gameObject() : nullptr, false);
        return;
    }
    const int count = static_cast<int>(entries.size());
    // Keeps any index inside the list: of three entries, 7 shows the third and -1 the first. The
    // paging buttons are then set from the entry really shown, so each hides at its own end.
    const int shown = index < 0 ? 0 : (index >= count ? count - 1 : index);
    SetShown(_NotifyInHistory, false);
    SetShown(_PreviousButtonInHistory ? &_PreviousButtonInHistory->gameObject() : nullptr,
             shown != 0);
    SetShown(_NextButtonInHistory ? &_NextButtonInHistory->gameObject() : nullptr,
             shown + 1 != count);
    SetText(pageInHistory, std::to_string(shown + 1) + " / " + std::to_string(count));

    const ZANGamePlayRecords::History& entry = entries[static_cast<std::size_t>(shown)];
    // The card face style saved with the entry, not the one now chosen in the settings.
    const int style = entry.indexCardIcon;
    // Stops at the shorter of the two lists, so an entry with more cards than there are pictures
    // cannot run past the end.
    for (std::size_t i = 0; i < entry.indexCard.size() && i < _CardShowInHistory.size(); ++i) {
        if (_CardShowInHistory[i] != nullptr) {
            _CardShowInHistory[i]->SetSprite(ui::CardFaceSprite(style, entry.indexCard[i]));
        }
    }
    for (std::size_t s = 0; s < 4; ++s) {
        // Each stored list may be shorter than four. A seat without data gets an empty name, "0"
        // chips and avatar 0, so nothing remains from the page shown before.
        SetText(_NameInHistory[s], s < entry.namePlayer.size() ? entry.namePlayer[s] : "");
        SetText(_ChipHaveInHistory[s], s < entry.moneyPlayer.size()
                                           ? ZANScoreHelper::MoneyFormat(entry.moneyPlayer[s])
                                           : "0");
        if (_AvatarInHistory[s] != nullptr) {
            const int avatar = s < entry.indexAvatarPlayer.size() ? entry.indexAvatarPlayer[s] : 0;
            _AvatarInHistory[s]->SetSprite(ui::AvatarSprite(avatar));
        }
    }
    SetText(_DateInHistory, HistoryDateText(entry.ticksTime));
    SetText(_TimeInHistory, HistoryTimeText(entry.ticksTime));
}

void ZANMainMenu::_ShowStatisticDialog() {
    SetShown(statistics._StatisticDialog, true);
}

void ZANMainMenu::_CloseStatisticDialog() {
    SetShown(statistics._StatisticDialog, false);
}

void ZANMainMenu::_UpdateStatistic() {
    // The columns are worked out against the current local time, so the same records can give
    // different columns on a later call.
    const auto columns =
        MatchRecords::StatisticColumns(ListStatisticMainPlayer, app().LocalNowTicks());
    for (int c = 0; c < 3; ++c) {
        ui::ShowStatisticColumn(statistics, c, columns[static_cast<std::size_t>(c)]);
    }
}

// Shows a robot's panel while the pointer is held down; _EventPointerUpStatistic hides it again.
void ZANMainMenu::_EventPointerDownStatistic(int index) {
    if (index < 0 || index >= static_cast<int>(statistics._PanelStatistic.size())) {
        return;
    }
    const ui::RobotPanel& panel = statistics._PanelStatistic[static_cast<std::size_t>(index)];
    SetShown(panel.root, true);
    // The highest label written below is 8, so a panel with fewer than nine texts is shown as it
    // stands.
    if (panel.texts.size() < 9) {
        return;
    }
    SetText(panel.texts[0], GameManager().GetNameBotInList(index));
    const auto i = static_cast<std::size_t>(index);
    // A robot beyond the stored scores still gets its name, set above, but no figures.
    if (i >= StatisticScoreBot.Win.size()) {
        return;
    }
    const std::int32_t wins = StatisticScoreBot.Win[i];
    const std::int32_t losses = StatisticScoreBot.Lose[i];
    // With no games played the figures keep their built texts. Going on would show a rate of
    // "100%", which is what WinRateText returns whenever there are no losses.
    if (wins == 0 && losses == 0) {
        return;
    }
    SetText(panel.texts[2], std::to_string(wins));
    SetText(panel.texts[4], std::to_string(losses));
    // Added in 64 bits, since two large 32-bit counts could overflow. For 3 wins and 5 losses the
    // panel reads 3, 5, 8 and "37.50%".
    SetText(panel.texts[6], std::to_string(static_cast<std::int64_t>(wins) + losses));
    SetText(panel.texts[8], WinRateText(wins, losses));
}

void ZANMainMenu::_EventPointerUpStatistic(int index) {
    // The same range check as on pointer down, so an index that opened no panel closes none.
    if (index >= 0 && index < static_cast<int>(statistics._PanelStatistic.size())) {
        SetShown(statistics._PanelStatistic[static_cast<std::size_t>(index)].root, false);
    }
}

}  // namespace NUX::TARVIO
