// The showdown and the settlement. ScoreShowdown works out every figure once,
// when the player confirms; the routines below only reveal them step by step:
// special hands first, then the front, middle and back rows, the sweeps, and
// the chips. The point displays are read back, added to and written again at
// each step, as the figures say.
#include <vector>

#include "core/io/IOManager.h"
#include "core/io/StoredNumber.h"
#include "engine/runtime/App.h"
#include "game/logic/SpecialArrangement.h"
#include "game/logic/ZANLogic.h"
#include "game/services/SoundClips.h"
#include "game/services/ZANScoreHelper.h"
#include "game/services/ZANSoundManager.h"
#include "game/state/ZANChipManager.h"
#include "game/state/ZANConfig.h"
#include "game/state/ZANGameManager.h"
#include "game/table/SceneServices.h"
#include "game/table/ShowdownTexts.h"
#include "game/table/Shown.h"
#include "game/table/TableLayout.h"
#include "game/table/ZANGamePlay.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO {
namespace {

constexpr int kRaise = 11;
// The row numbers of _ChangeLayer: 1 front, 2 middle, 3 back.
constexpr int LayerStage(int row) {
    return 3 - row;
}
// Gains gold, losses red, nothing white: a loss never reads like a win.
engine::Color ResultColor(std::int64_t amount) {
    return amount > 0 ? ui::kGold : amount < 0 ? ui::kRed : ui::kWhite;
}

BreakdownLine LineOfRow(int row) {
    return row == kRowFront    ? BreakdownLine::Front
           : row == kRowMiddle ? BreakdownLine::Middle
                               : BreakdownLine::Back;
}

// The back-row labels as built, and while a sweep is shown (the labels' own size).
constexpr engine::Vec2 kLabelSize = ui::Px(150, 35);
constexpr engine::Vec2 kSweepLabelSize = ui::Px(240, 56);

}  // namespace

bool ZANGamePlay::IsPresent(int seat) const {
    if (seat == 0) {
        return true;
    }
    if (seat < 1 || seat > 3) {
        return false;
    }
    const engine::GameObject* o = avatarPlayerAI[seat - 1];
    return o == nullptr || o->activeSelf();
}

bool ZANGamePlay::_ContainWin3Stage() const {
    return showdown_.sweepCount > 0;
}

void ZANGamePlay::AddToDisplay(int seat, std::int32_t points) {
    engine::Text* display = totalPointPlayer[seat];
    if (display == nullptr || points == 0) {
        return;
    }
    const std::int32_t now = ShowdownTexts::ReadPointText(display->text);
    display->text = ShowdownTexts::PointText(now + points);
}

void ZANGamePlay::RaiseRows(int row, int layer) {
    for (int s = 0; s < kSeats; ++s) {
        if (!_CardSpecialPlayerIndex[s] && IsPresent(s)) {
            _ChangeLayer(s, LayerStage(row), layer);
        }
    }
}

void ZANGamePlay::ShowRowLabels(int row, bool on) {
    SeatArray<engine::Image*>& labels = LabelsOfRow(row);
    for (int s = 0; s < kSeats; ++s) {
        const bool plain =
            !_CardSpecialPlayerIndex[s] && IsPresent(s) && !(s == 0 && _MainPlayerBusted);
        if (!on) {
            SetShownOf(labels[s], false);
        } else if (plain) {
            // The others keep what they show: a special hand's or a mis-set's
            // back-row label stays up until the back rows go down.
            SetShownOf(labels[s], true);
        }
    }
}

void ZANGamePlay::ShowRowResult(int row) {
    const ShowdownRowStep& step = showdown_.rows[RevealStep(row)];
    for (int s = 0; s < kSeats; ++s) {
        AddToDisplay(s, step.added[s]);
    }
    if (showdown_.role[0] == ShowdownRole::Plain) {
        ShowBreakdownLine(LineOfRow(row));
    }
}

void ZANGamePlay::PrepareBreakdown() {
    breakdown_ = PlayerBreakdown(showdown_);
    for (engine::GameObject* line : breakdownLine) {
        ui::SetShown(line, false);
    }
    // The first line on top, the last at the bottom.
    const auto count = static_cast<float>(breakdown_.size());
    for (std::size_t k = 0; k < breakdown_.size(); ++k) {
        const int i = static_cast<int>(breakdown_[k].line);
        if (engine::Text* value = breakdownValue[i]) {
            value->text = ShowdownTexts::RowResultText(breakdown_[k].points);
            value->color = ResultColor(breakdown_[k].points);
        }
        if (engine::GameObject* line = breakdownLine[i]) {
            const float y = layout::kBreakdownBottomY +
                            (count - 1 - static_cast<float>(k)) * layout::kBreakdownLineStep;
            line->localPosition = {0, y, 0};
        }
    }
    for (engine::Text* t : mainPlayerTextStage) {
        SetShownOf(t, true);
    }
    for (engine::Text* t : mainPlayerPointStage) {
        SetShownOf(t, true);
    }
}

void ZANGamePlay::ShowBreakdownLine(BreakdownLine line) {
    for (const BreakdownEntry& entry : breakdown_) {
        if (entry.line == line) {
            ui::SetShown(breakdownLine[static_cast<int>(line)], true);
        }
    }
}

void ZANGamePlay::SetSweepLabelSize(bool large) {
    for (int s = 0; s < kSeats; ++s) {
        engine::Image* label = _RankBack[s];
        if (label == nullptr) {
            continue;
        }
        label->size = large ? kSweepLabelSize : kLabelSize;
        // Grown upwards from the row's lower half, so the player's stays in view.
        const engine::Vec2 c = layout::RowCentre(s, kRowBack);
        const float y = c.y - ui::Px(20) + (large ? ui::Px(12) : 0);
        label->gameObject().localPosition = {c.x, y, 0};
    }
}

void ZANGamePlay::ApplyMisSet() {
    if (_RankBack[0] != nullptr) {
        _RankBack[0]->SetSprite(listRankCard[kLabelMisSet]);
        SetShownOf(_RankBack[0], true);
    }
}

void ZANGamePlay::RevealSpecialSeats() {
    if (_CardSpecialPlayerIndex[0]) {
        SetShownOf(_RankBack[0], true);
        _SetOpacityDefault(0);
    }
    for (int s = 1; s <= 3; ++s) {
        if (_CardSpecialPlayerIndex[s] && IsPresent(s)) {
            _SortCardWhenSpecial(s);
            SetShownOf(_RankBack[s], true);
            _SetOpacityDefault(s);
        }
    }
}

engine::Routine ZANGamePlay::_ShowAndCompareCard() {
    if (!robotsArranged_) {
        // A special hand reaches "done" at once; the robots may still be
        // sitting down to their rows.
        co_await engine::WaitUntil{[this] { return robotsArranged_; }};
    }

    // 1. Everything is scored now; the steps below only show it.
    stages[0] = PanelStage();
    ShowdownInput input;
    input.stages = stages;
    const ZANLogic& logic = ZANLogic::Instance();
    for (int s = 0; s < kSeats; ++s) {
        input.fullTypes[s] = logic.CheckTypeFullCards(_CollectionOfPlayerAndCard[s]);
    }
    if (input.fullTypes[0] == ZANFullCardType::Unknown) {
        input.playerArrangement = SpecialArrangement(stages[0], GameLogic());
    }
    input.playerBusted = _MainPlayerBusted && !_CardSpecialPlayerIndex[0];
    for (int s = 1; s <= 3; ++s) {
        input.robotPresent[s - 1] = IsPresent(s);
    }
    input.stake = GameManager()._GetMoneyBetting();
    Step("score");
    showdown_ = ScoreShowdown(input);
    StartReview(input);
    _Win3Stage = showdown_.win3;
    _WinStageBack = showdown_.winStage[kRowBack];
    _WinStageMiddle = showdown_.winStage[kRowMiddle];
    _WinStageFront = showdown_.winStage[kRowFront];

    for (const SpecialSettlement& pair : showdown_.special) {
        AddToDisplay(pair.player1, pair.points);
    }
    _SetRankImage();
    // The row results are written with the rest of the breakdown.
    PrepareBreakdown();
    co_await engine::WaitSeconds{0.5};

    // 2. The front rows, after the mis-set penalty and the special hands.
    Step("reveal");
    if (showdown_.role[0] == ShowdownRole::Busted) {
        ApplyMisSet();
    }
    for (int s = 0; s < kSeats; ++s) {
        AddToDisplay(s, showdown_.penalty[s]);
    }
    _SetOpacity100();
    RevealSpecialSeats();
    // The breakdown lists what the total is made of, line by line as it comes.
    ui::SetShown(mainPlayerCalPoint, !breakdown_.empty());
    ShowBreakdownLine(BreakdownLine::Special);
    ShowBreakdownLine(BreakdownLine::MisSet);
    for (engine::GameObject* display : setOfTotalPointPlayer) {
        ui::SetShown(display, true);
    }
    RaiseRows(kRowFront, kRaise);
    ShowRowLabels(kRowFront, true);
    ShowRowResult(kRowFront);
    co_await engine::WaitSeconds{1};

    // 3-7. Middle and back the same way, each lowered a second later.
    RaiseRows(kRowFront, -kRaise);
    ShowRowLabels(kRowFront, false);
    co_await engine::WaitSeconds{1};

    RaiseRows(kRowMiddle, kRaise);
    ShowRowLabels(kRowMiddle, true);
    ShowRowResult(kRowMiddle);
    co_await engine::WaitSeconds{1};

    RaiseRows(kRowMiddle, -kRaise);
    ShowRowLabels(kRowMiddle, false);
    co_await engine::WaitSeconds{1};

    RaiseRows(kRowBack, kRaise);
    ShowRowLabels(kRowBack, true);
    ShowRowResult(kRowBack);
    co_await engine::WaitSeconds{1};

    RaiseRows(kRowBack, -kRaise);
    for (engine::Image* label : _RankBack) {
        SetShownOf(label, false);
    }
    co_await engine::WaitSeconds{0.5};

    // 8. Sweeps, each seat's routine side by side: a seat that swept shows
    // its labels, drawn large, for a second of their own. They stay up for
    // the half second before the chips.
    SetSweepLabelSize(_ContainWin3Stage());
    std::vector<engine::Routine> sweeps;
    sweeps.push_back(_CheckWin3Stage(0));
    for (int s = 1; s <= 3; ++s) {
        if (IsPresent(s)) {
            sweeps.push_back(_CheckWin3Stage(s));
        }
    }
    ShowBreakdownLine(BreakdownLine::Sweeps);
    co_await engine::RunAll(std::move(sweeps));
    co_await engine::WaitSeconds{0.5};

    // 9.
    for (engine::Image* label : _RankBack) {
        SetShownOf(label, false);
    }
    SetSweepLabelSize(false);
    _SetOpacityDefault();
    co_await _CompareComplete();
}

void ZANGamePlay::_ScoreWin3Stage(int winner, int loser) {
    for (int k = 0; k < showdown_.sweepCount; ++k) {
        const ShowdownSweep& sweep = showdown_.sweeps[k];
        if (sweep.winner == winner && sweep.loser == loser) {
            AddToDisplay(winner, sweep.points);
            AddToDisplay(loser, -sweep.points);
        }
    }
}

engine::Routine ZANGamePlay::_CheckWin3Stage(int player) {
    Step("sweep");
    bool swept = false;
    for (int k = 0; k < showdown_.sweepCount; ++k) {
        const ShowdownSweep& sweep = showdown_.sweeps[k];
        if (sweep.winner != player) {
            continue;
        }
        swept = true;
        _ScoreWin3Stage(sweep.winner, sweep.loser);
        _SetOpacityDefault(sweep.winner);
        _SetOpacity100(sweep.loser);
        engine::Image* won = _RankBack[sweep.winner];
        engine::Image* lost = _RankBack[sweep.loser];
        if (won != nullptr) {
            won->SetSprite(listRankCard[kLabelSwept]);
            SetShownOf(won, true);
        }
        if (lost != nullptr) {
            lost->SetSprite(listRankCard[kLabelWasSwept]);
            SetShownOf(lost, true);
        }
    }
    // The showdown takes the labels down.
    if (swept) {
        co_await engine::WaitSeconds{1};
    }
}

engine::Routine ZANGamePlay::_CompareComplete() {
    // 1. Each seat's chips: what its balance really moves, which is less than
    // stake x points when a loser's balance stops at 0.
    Step("results");
    for (const BreakdownEntry& entry : breakdown_) {
        ShowBreakdownLine(entry.line);
    }
    for (int s = 0; s < kSeats; ++s) {
        const std::int64_t delta = showdown_.chips[s];
        if (engine::Text* t = winLoseText[s]) {
            const std::int64_t moved = ChipsMoved(ZANChipManager::_GetChipPlayer(s), delta);
            t->gameObject().SetActive(true);
            t->text = delta < 0 && moved == 0 ? "0" : ShowdownTexts::ChipResultText(moved);
            t->color = delta < 0 ? ui::kRed : ui::kGold;
        }
        if (playerWin[s] != nullptr) {
            playerWin[s]->SetSprite(winLose[delta < 0 ? 0 : 1]);
        }
    }
    co_await engine::WaitSeconds{0.3};

    // 2. The new balances, never below 0, and the records, all worked out
    // first and then stored in one step. The skill record needs the review,
    // under way since the showdown was scored (long done in play).
    if (review_ != nullptr) {
        co_await engine::WaitUntil{[this] { return ReviewReady(); }};
    }
    Step("balances");
    SeatArray<std::int64_t> balances{};
    for (int s = 0; s < kSeats; ++s) {
        balances[s] = SettledBalance(ZANChipManager::_GetChipPlayer(s), showdown_.chips[s]);
    }
    StoreSettlement(ComputeSettlement(balances));
    for (int s = 0; s < kSeats; ++s) {
        if (engine::Text* t = chipPlayerHave[s]) {
            t->text = balances[s] <= 0 ? "0" : ZANScoreHelper::MoneyFormat(balances[s]);
        }
    }
    ListStatistic = ListStatisticMainPlayer::FromJson(GameManager().GetStatisticMainPlayer());
    _UpdateStatistic();
    co_await engine::WaitSeconds{0.1};

    // 3. The end of the match.
    Step("end");
    for (engine::Image* picture : playerWin) {
        SetShownOf(picture, true);
    }
    PlayEffect(showdown_.chips[0] < 0 ? SoundClips::kLose : SoundClips::kWin);
    _SetOpacityWhenEndGame();
    if (ContinueButton != nullptr) {
        const bool poor =
            ZANChipManager::_GetChipPlayer(0) < SeatMinimum(GameManager()._GetMoneyBetting());
        if (engine::Text* caption = ui::CaptionOf(*ContinueButton)) {
            caption->text = poor ? "Game Over" : "Continue";
        }
        ContinueButton->gameObject().SetActive(true);
    }
    SetShownOf(ReviewButton, Review() != nullptr);
    _MainPlayerBusted = false;
    if (pressedReturn) {
        CORE::IOManager::Instance().SaveAll();
        LoadScene(true);
    }
}

ZANGamePlay::Settlement ZANGamePlay::ComputeSettlement(const SeatArray<std::int64_t>& balances) {
    Settlement settled;
    settled.balances = balances;
    settled.history = _UpdateHistory(balances);
    settled.statistics = _UpdateStaticMainPlayer(&settled.statisticsTotal);
    settled.robots = _UpdateStaticScoreBot();
    settled.skill = UpdatedSkill();
    return settled;
}

void ZANGamePlay::StoreSettlement(const Settlement& settled) {
    // The balances, the records and the cleared playing flag go into memory
    // and onto the disk together, or not at all: never new balances beside a
    // match still to be paid, nor a match paid and still to play.
    using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;
    std::vector<CORE::IOManager::Value> values;
    for (int s = 0; s < kSeats; ++s) {
        values.push_back(
            {ZANChipManager::ChipKey(s), CORE::FormatStoredInt64(settled.balances[s])});
    }
    values.push_back({Keys::KEY_ZAN_HISTORY, settled.history});
    values.push_back({Keys::KEY_ZAN_STATISTIC_MAIN_PLAYER, settled.statistics});
    values.push_back({Keys::KEY_ZAN_STATISTIC_SCORE_BOT, settled.robots});
    if (settled.statisticsTotal) {
        values.push_back({Keys::KEY_ZAN_STATISTIC_MAIN_PLAYER_TOTAL, *settled.statisticsTotal});
    }
    if (settled.skill) {
        values.push_back({Keys::KEY_ZAN_SKILL_RECORD, *settled.skill});
    }
    values.push_back({Keys::KEY_ZAN_PLAYING, 0});
    Step("store");
    CORE::IOManager::Instance().SetTogether(values);
}

}  // namespace NUX::TARVIO
