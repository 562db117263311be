/*
 * Lets the player pick a stake and starts a match with it. Update polls the game manager's flag
 * and runs the refresh; a refresh and a click both go through ChooseBetButton, which leaves the
 * mark, the index and _MoneyBet describing the same table. _PlayButton then stores that stake and
 * changes scene. Both the affordability test and the amounts shown come from SeatMinimum, so they
 * cannot disagree.
 */
#include "game/menu/ZANMoneyBettingChoose.h"

#include "base/Instance.h"
#include "core/io/IOManager.h"
#include "engine/runtime/App.h"
#include "game/logic/SeatsAndRows.h"
#include "game/services/ZANScoreHelper.h"
#include "game/services/ZANSoundManager.h"
#include "game/startup/ZANPageLoad.h"
#include "game/state/ZANChipManager.h"
#include "game/state/ZANGameManager.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO {
namespace {

// The order of a button's children is a contract with the scene: 0 the caption, 1 the mark, 2 the
// label. A null button or too short a list gives null.
engine::GameObject* Child(const engine::Button* button, std::size_t index) {
    if (button == nullptr) {
        return nullptr;
    }
    const auto& children = button->gameObject().children();
    return index < children.size() ? children[index] : nullptr;
}

engine::GameObject* MarkOf(const engine::Button* button) {
    return Child(button, 1);
}

engine::Text* TextAt(const engine::Button* button, std::size_t index) {
    engine::GameObject* label = Child(button, index);
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

engine::Handle<ZANMoneyBettingChoose> ZANMoneyBettingChoose::instance;

std::string ZANMoneyBettingChoose::TableSceneName() {
    // Learned from the bundles at start-up; a menu run on its own uses the path's name.
    return ZANPageLoad::ScenePlay.empty() ? "GamePlay" : ZANPageLoad::ScenePlay;
}

void ZANMoneyBettingChoose::Awake() {
    CORE::ClaimInstance(instance, this);
    ui::SetShown(BettingImage, false);
    if (NeedsNote != nullptr) {
        NeedsNote->gameObject().SetActive(false);
    }
}

std::string ZANMoneyBettingChoose::NeededAmountText(std::int64_t stake) {
    const std::int64_t needed = SeatMinimum(stake);
    // The short form stops at 999B; the last table needs a thousand billions.
    constexpr std::int64_t kBillion = 1'000'000'000;
    if (needed >= 1000 * kBillion) {
        // A stake of 2 * 10^11 needs 10^12: divided by a billion that is 1000, grouped as "1.000",
        // so the text is "1.000B". MoneyFormat would give "999.99B" for the same amount.
        return ZANScoreHelper::FormatMoneyMenu(needed / kBillion) + "B";
    }
    return ZANScoreHelper::MoneyFormat(needed);
}

void ZANMoneyBettingChoose::ShowNeeded(int index) {
    if (index < 0 || index >= kTables || NeedsNote == nullptr) {
        return;
    }
    PlayEffect(SoundClips::kClick);
    NeedsNote->text = "This table needs " + NeededAmountText(Bet[static_cast<std::size_t>(index)]) +
                      " chips to sit.";
    NeedsNote->gameObject().SetActive(true);
    // Restarts the delay. With clicks at 0 s and 2 s, the first routine would otherwise hide the
    // second note at 2.5 s instead of 4.5 s. It stops every routine of this component, so one
    // added for another purpose would end here too.
    StopAllRoutines();
    StartRoutine(HideNoteLater());
}

engine::Routine ZANMoneyBettingChoose::HideNoteLater() {
    co_await engine::WaitSeconds{kNoteSeconds};
    if (NeedsNote != nullptr) {
        NeedsNote->gameObject().SetActive(false);
    }
}

void ZANMoneyBettingChoose::Start() {
    // Makes the first Update run a refresh, so the tables match the balance from the start.
    GameManager()._SetChanged(true);
}

void ZANMoneyBettingChoose::Update() {
    if (ChipHavingText != nullptr) {
        ChipHavingText->text = ZANScoreHelper::MoneyFormat(ZANChipManager::_GetChipPlayer(0));
    }
    ZANGameManager& gm = GameManager();
    if (gm._GetChanged()) {
        SilentRefresh();
        gm._SetChanged(false);
    }
}

void ZANMoneyBettingChoose::SilentRefresh() {
    ZANSoundManager& sound = SoundManager();
    // Remembered so that effects the player had switched off stay off. Refresh must stay between
    // the two status writes, or the click would sound or remain muted.
    const bool effects = sound._GetEffectStatus() == 1;
    if (effects) {
        sound._SetEffectStatus(0);
    }
    Refresh();
    if (effects) {
        sound._SetEffectStatus(1);
    }
}

void ZANMoneyBettingChoose::Refresh() {
    _MoneyBet = Bet[0];
    _YourMoney = ZANChipManager::_GetChipPlayer(0);
    for (std::size_t i = 1; i < ChipButton.size(); ++i) {
        ui::SetShown(MarkOf(ChipButton[i]), false);
    }
    for (std::size_t i = 0; i < ChipButton.size() && i < Bet.size(); ++i) {
        // Stakes are at most 2 * 10^11: five times one stays far inside 64 bits.
        const bool affordable = _YourMoney >= SeatMinimum(Bet[i]);
        if (ChipButton[i] != nullptr) {
            ChipButton[i]->SetInteractable(affordable);
        }
        // For now the mark means "affordable"; the loop at the end turns it back into the single
        // selection mark.
        ui::SetShown(MarkOf(ChipButton[i]), affordable);
        // The label, and the caption beside it, grey with the table.
        for (std::size_t text : {std::size_t{2}, std::size_t{0}}) {
            if (engine::Text* label = TextAt(ChipButton[i], text)) {
                label->color = affordable ? ui::kWhite : ui::kGrey;
            }
        }
        if (i < NeedsText.size() && NeedsText[i] != nullptr) {
            NeedsText[i]->text = "Needs " + NeededAmountText(Bet[i]);
            NeedsText[i]->gameObject().SetActive(!affordable);
        }
    }
    // Has to be read before the loop below, which ends by showing mark 0 whatever the balance.
    engine::GameObject* firstMark = ChipButton.empty() ? nullptr : MarkOf(ChipButton[0]);
    if ((firstMark == nullptr || !firstMark->activeInHierarchy()) && PlayButton != nullptr) {
        PlayButton->SetInteractable(false);
    }
    // Walking down clears the marks lit above: choosing 10, then 9, hides 10, and so on until only
    // table 0 is marked and _MoneyBet is Bet[0]. A single ChooseBetButton(0) would hide just the
    // previous choice's mark.
    for (int i = kTables - 1; i >= 0; --i) {
        ChooseBetButton(i);
    }
}

// Does not look at the balance: Refresh closes the buttons out of reach, and itself needs to pass
// through every table here.
void ZANMoneyBettingChoose::ChooseBetButton(int index) {
    if (index < 0 || index >= kTables || index >= static_cast<int>(ChipButton.size())) {
        return;
    }
    PlayEffect(SoundClips::kClick);
    // The old mark goes off before the new one comes on; in the other order, choosing the same
    // table again would leave it unmarked.
    if (currentIndexChooseBet >= 0 && currentIndexChooseBet < static_cast<int>(ChipButton.size())) {
        ui::SetShown(MarkOf(ChipButton[static_cast<std::size_t>(currentIndexChooseBet)]), false);
    }
    ui::SetShown(MarkOf(ChipButton[static_cast<std::size_t>(index)]), true);
    currentIndexChooseBet = index;
    _MoneyBet = Bet[static_cast<std::size_t>(index)];
}

void ZANMoneyBettingChoose::_ReturnButton() {
    PlayEffect(SoundClips::kClick);
    ui::SetShown(BettingImage, false);
}

void ZANMoneyBettingChoose::_PlayButton() {
    PlayEffect(SoundClips::kClick);
    ZANGameManager& gm = GameManager();
    gm._RandomBotFirstTime();
    gm._SetMoneyBetting(_MoneyBet);
    gm._RandomChipFirstTimeForBot();
    // Saved before the scene change is requested, so the new match's data does not depend on this
    // component outliving the load.
    CORE::IOManager::Instance().SaveAll();
    app().LoadScene(TableSceneName());
}

}  // namespace NUX::TARVIO
