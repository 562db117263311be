// The player's arrangement panel: dragging a card onto another swaps them,
// the swap button trades the back and middle rows, quick choices lay out a
// whole arrangement; after every change the rows are named and marked.
#include <algorithm>

#include "engine/log/Log.h"
#include "engine/runtime/App.h"
#include "game/logic/SpecialArrangement.h"
#include "game/logic/ZANLogic.h"
#include "game/logic/ZANRules.h"
#include "game/services/SoundClips.h"
#include "game/services/ZANSoundManager.h"
#include "game/table/BackgroundWork.h"
#include "game/table/PanelExpectation.h"
#include "game/table/RankLabels.h"
#include "game/table/SceneServices.h"
#include "game/table/TableLayout.h"
#include "game/table/ZANGamePlay.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO {

// Rebuilds the three rows from _DicIndexCardIndex, the map that swaps, quick choices and saving
// all work on; the card pictures only mirror it. Positions 0-4 go to the back, 5-9 to the middle
// and 10-12 to the front. A position that is absent or still holds -1 is skipped, so before the
// split the rows come out short or empty.
Stage ZANGamePlay::PanelStage() const {
    Stage rows;
    Collection* target[3] = {&rows.back, &rows.middle, &rows.front};
    for (int row = 0; row < 3; ++row) {
        for (int p = RowFirst(row); p < RowFirst(row) + RowSize(row); ++p) {
            const auto it = _DicIndexCardIndex.find(p);
            if (it != _DicIndexCardIndex.end() && NUX::CORE::Card::ValidIndex(it->second)) {
                target[row]->Add(NUX::CORE::Card(it->second));
            }
        }
    }
    return rows;
}

// Redraws one panel position from the map. Without a valid card there, the picture keeps the
// sprite it had.
void ZANGamePlay::ShowPanelCard(int position) {
    if (position < 0 || position >= 13) {
        return;
    }
    engine::Image* image = cardInPanel[position];
    const auto it = _DicIndexCardIndex.find(position);
    if (image != nullptr && it != _DicIndexCardIndex.end() &&
        NUX::CORE::Card::ValidIndex(it->second)) {
        image->SetSprite(list[it->second]);
    }
}

// ---------------------------------------------------------------------------
// Opening and closing

void ZANGamePlay::_GroupCardButton() {
    // The player's rows on the table wait under the panel until it closes.
    for (int j = 0; j < 13; ++j) {
        if (cardShow[j] != nullptr) {
            cardShow[j]->gameObject().SetActive(false);
        }
    }
    ui::SetShown(groupCardPanel, true);
    ui::SetShown(listCardinPanel, true);
    ui::SetShown(groupCardDoneButton, true);
    ui::SetShown(dragHint, !GameManager().GetDragHintDone());
    // Opened with the rows as they stand now, since a reopened panel still holds the player's
    // earlier arrangement. LayRowsOnTable closes it again.
    if (expectation != nullptr) {
        expectation->Open(ExpectationHand(), PanelStage());
    }
}

// Gathers what stays the same while cards are moved about: the thirteen cards, the offered
// choices, the robots present and the deal. The rows themselves travel separately, through Open
// and RowsChanged.
PanelExpectation::Hand ZANGamePlay::ExpectationHand() const {
    PanelExpectation::Hand hand;
    hand.cards = _CollectionOfPlayerAndCard[0].Mask();
    // The choices the buttons show: the list may hold more than there are buttons.
    const std::size_t shown = std::min(FastChooseStage.size(), FastChooseButton.size());
    // With six buttons, a list of nine choices is cut to its first six, while a list of four is
    // taken whole.
    hand.quickChoices.assign(FastChooseStage.begin(),
                             FastChooseStage.begin() + static_cast<std::ptrdiff_t>(shown));
    hand.quickShown = _FastChoosePopup != nullptr && _FastChoosePopup->activeSelf();
    for (int s = 1; s <= 3; ++s) {
        // Robot seats count from 1, the array from 0: seat 3 lands in entry 2.
        hand.robotPresent[s - 1] = IsPresent(s);
    }
    // Derived from the deal alone, so swapping cards in the panel does not change the seed.
    hand.seed = DealSeed(CardIndexes());
    return hand;
}

std::vector<int> ZANGamePlay::CardIndexes() const {
    std::vector<int> deal;
    deal.reserve(card.size());
    for (const NUX::CORE::Card& c : card) {
        deal.push_back(c.Index());
    }
    return deal;
}

// Not final yet: the rows go onto the table and the player picks between "again", which reopens
// the panel, and "done", which confirms them.
void ZANGamePlay::_GroupCardDoneButton() {
    PlayEffect(SoundClips::kClick);
    LayRowsOnTable();
    ui::SetShown(GroupAgainButton, true);
    ui::SetShown(GroupDoneButton, true);
}

// Closes the panel and shows its rows face up in the player's table slots; panel position j and
// table slot j are the same number. The map has to hold all thirteen positions by now, because
// reading a missing one with [] would insert card 0.
void ZANGamePlay::LayRowsOnTable() {
    for (int j = 0; j < 13; ++j) {
        ShowSlot(j, _DicIndexCardIndex[j]);
        if (cardShow[j] != nullptr) {
            cardShow[j]->gameObject().SetActive(true);
        }
    }
    if (expectation != nullptr) {
        expectation->Close();
    }
    ui::SetShown(groupCardPanel, false);
    ui::SetShown(listCardinPanel, false);
    ui::SetShown(groupCardDoneButton, false);
    ui::SetShown(dragHint, false);
    ui::SetShown(TextMoneyBettingText, true);
    // Sorting comes last and rewrites map, panel and table together, so "done" later saves the
    // rows in their sorted order.
    for (int row = 0; row < 3; ++row) {
        _SortBelongStage(row);
    }
}

void ZANGamePlay::_GroupAgainButton() {
    PlayEffect(SoundClips::kClick);
    ui::SetShown(GroupAgainButton, false);
    ui::SetShown(GroupDoneButton, false);
    _GroupCardButton();
}

// Confirms the rows, or first asks when they are mis-set. A special hand is exempt, as its rows
// need not be in order. While the prompt is open nothing has been saved or started;
// MisSetPlayAnyway or MisSetFixRows carries on from there.
void ZANGamePlay::_GroupDoneButton() {
    PlayEffect(SoundClips::kClick);
    // A mis-set costs six points a robot: say so before it does.
    if (_MainPlayerBusted && !_CardSpecialPlayerIndex[0] && misSetDialog != nullptr) {
        misSetDialog->SetActive(true);
        return;
    }
    StartShowdown();
}

void ZANGamePlay::StartShowdown() {
    ui::SetShown(GroupAgainButton, false);
    ui::SetShown(GroupDoneButton, false);
    // Saved before the routine starts, so a match left in the middle of the showdown already has
    // its confirmed rows stored.
    SaveConfirmedRows();
    // Runs under the guard, so an exception in the showdown ends in FailMatch; after an earlier
    // failure it starts nothing.
    StartMatchRoutine(_ShowAndCompareCard());
}

void ZANGamePlay::SaveConfirmedRows() {
    // From here the match is settled as confirmed, whenever it is left.
    CardSave save(card);
    save.moneyBet = GameManager()._GetMoneyBetting();
    for (int p = 0; p < 13; ++p) {
        save.indexConfirmed.push_back(_DicIndexCardIndex[p]);
    }
    // An incomplete deal is not written, which leaves the previously stored match in place.
    if (save.Count() == NUX::CORE::kCardCount) {
        GameManager()._SetCardSaving(save.ToJson());
    }
}

void ZANGamePlay::MisSetPlayAnyway() {
    PlayEffect(SoundClips::kClick);
    ui::SetShown(misSetDialog, false);
    StartShowdown();
}

// Goes through _GroupAgainButton, which also plays the click and hides the two buttons left
// showing behind the prompt.
void ZANGamePlay::MisSetFixRows() {
    ui::SetShown(misSetDialog, false);
    _GroupAgainButton();
}

// Reorders the cards inside one row and writes them back to the map, the panel and the table. The
// rows are not named or marked again here.
void ZANGamePlay::_SortBelongStage(int stage) {
    if (stage < 0 || stage > 2) {
        return;
    }
    std::vector<int> cards;
    for (int p = RowFirst(stage); p < RowFirst(stage) + RowSize(stage); ++p) {
        cards.push_back(_DicIndexCardIndex[p]);
    }
    SortCard()._SortCard(cards);
    for (int k = 0; k < RowSize(stage); ++k) {
        const int p = RowFirst(stage) + k;
        _DicIndexCardIndex[p] = cards[k];
        ShowPanelCard(p);
        ShowSlot(p, cards[k]);
    }
}

// ---------------------------------------------------------------------------
// Moving cards

void ZANGamePlay::SwapSprite(int a, int b) {
    const auto ia = _DicIndexCardIndex.find(a);
    const auto ib = _DicIndexCardIndex.find(b);
    if (ia == _DicIndexCardIndex.end() || ib == _DicIndexCardIndex.end()) {
        return;
    }
    std::swap(ia->second, ib->second);
    ShowPanelCard(a);
    ShowPanelCard(b);
    if (!swappingRows_ && dragHint != nullptr && dragHint->activeSelf()) {
        // The hint has been followed: it never shows again.
        GameManager().SetDragHintDone();
        dragHint->SetActive(false);
    }
    // Runs after each single swap, so the special flag, the row labels and the marks follow the
    // rows at once.
    _UpdateRankRulesGroupPanel();
}

void ZANGamePlay::SwapPanelCards(int a, int b) {
    PlayEffect(SoundClips::kDrop);
    SwapSprite(a, b);
}

// Puts dragged pictures back at their home places. Because a swap changes faces and not objects,
// picture i has to sit at _Positions[i] again, or positions and places on screen would no longer
// agree.
void ZANGamePlay::ResetCardsPosition() {
    for (std::size_t i = 0; i < cardInPanel.size(); ++i) {
        if (cardInPanel[i] == nullptr) {
            continue;
        }
        engine::GameObject& o = cardInPanel[i]->gameObject();
        const engine::Vec3 p = o.WorldPosition();
        if (p.x != _Positions[i].x || p.y != _Positions[i].y || p.z != _Positions[i].z) {
            o.SetWorldPosition(_Positions[i]);
        }
    }
}

// Finds the panel position of a picture by object identity, giving the index SwapPanelCards takes.
// Null or an object outside the panel gives -1.
int ZANGamePlay::GetObjectIndex(const engine::GameObject* obj) const {
    if (obj == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < cardInPanel.size(); ++i) {
        if (cardInPanel[i] != nullptr && &cardInPanel[i]->gameObject() == obj) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ZANGamePlay::_SwapMidBotButton() {
    PlayEffect(SoundClips::kClick);
    // The flag holds for all five swaps: it keeps the drag hint from counting as followed and
    // holds back the expected points while the two rows are still mixed.
    swappingRows_ = true;
    for (int i = 0; i < 5; ++i) {
        // Position 0 trades with 5, and so on up to 4 with 9; the front row, 10-12, is untouched.
        SwapSprite(i, i + 5);
    }
    swappingRows_ = false;
    // Reported once, after the flag is cleared, with both rows complete.
    if (expectation != nullptr) {
        expectation->RowsChanged(PanelStage());
    }
}

// ---------------------------------------------------------------------------
// Naming and marking the rows

void ZANGamePlay::_UpdateRankRulesGroupPanel() {
    const Stage rows = PanelStage();
    const ZANLogic& logic = ZANLogic::Instance();
    // Only a hand that is not special by its thirteen cards is checked for a special arrangement.
    // That flag is set anew each time, so moving a card out of the arrangement clears it. A hand
    // special in itself keeps the flag it already has.
    if (logic.CheckTypeFullCards(_CollectionOfPlayerAndCard[0]) == ZANFullCardType::Unknown) {
        const ZANSpecialType special = SpecialArrangement(rows, GameLogic());
        _CardSpecialPlayerIndex[0] = special != ZANSpecialType::Unknown;
        if (_CardSpecialPlayerIndex[0]) {
            _SetIndexSpecialRank(0, special);
            engine::Log::Debug(
                "table", "special arrangement ",
                special == ZANSpecialType::ThreeFlush ? "ThreeFlush" : "ThreeStraight");
        }
    }

    // The row pictures: the special label on all three, or each row's own kind.
    const ZANCardType types[3] = {logic.CheckType5(rows.back), logic.CheckType5(rows.middle),
                                  logic.CheckType3(rows.front)};
    engine::Image* pictures[3] = {BackRankImage, MiddleRankImage, FrontRankImage};
    for (int row = 0; row < 3; ++row) {
        int label = RankLabels::kNone;
        if (_CardSpecialPlayerIndex[0]) {
            // The player is seat 0, so the entries seat + 4 * row are 0, 4 and 8.
            label = indexRank[4 * row];
        } else {
            label = RankLabels::OfRow(types[row], row);
            _SetIndexNormalRank(0, row, types[row]);
        }
        // A label outside the picture list leaves the old picture standing.
        if (pictures[row] != nullptr && label >= 0 &&
            label < static_cast<int>(listRankCard.size())) {
            pictures[row]->SetSprite(listRankCard[label]);
        }
    }

    ZANRules& rules = ZANRules::Instance();
    const bool backOverMiddle = rules.IsLhsBiggerThanRhs(rows.back, rows.middle);
    // Rows must weaken from back to front. With the back strongest, the front next and the middle
    // weakest, the back alone is marked right. A back row beaten by the middle or the front marks
    // all three wrong.
    if (backOverMiddle && !rules.IsLhsSmallerThanRhs(rows.back, rows.front)) {
        if (rules.IsLhsBiggerThanRhs(rows.middle, rows.front)) {
            SetMarks(true, true, true);
        } else if (rules.IsLhsSmallerThanRhs(rows.middle, rows.front)) {
            SetMarks(true, false, false);
        }
    } else if (backOverMiddle) {
        SetMarks(false, false, false);
    } else if (rules.IsLhsSmallerThanRhs(rows.back, rows.middle)) {
        SetMarks(false, false, false);
    }

    // A quick choice stays marked while the rows are still its rows.
    if (chosenQuick_ >= 0) {
        const Stage& chosen = FastChooseStage[chosenQuick_];
        // One differing row is enough to drop the mark. Swapping the cards back does not restore
        // it; the choice has to be clicked again.
        if (chosen.back.Mask() != rows.back.Mask() || chosen.middle.Mask() != rows.middle.Mask() ||
            chosen.front.Mask() != rows.front.Mask()) {
            chosenQuick_ = -1;
            ShowChosenQuickChoice();
        }
    }
    // The row swap's five swaps are one change of rows.
    if (expectation != nullptr && !swappingRows_) {
        expectation->RowsChanged(rows);
    }
}

void ZANGamePlay::SetMarks(bool back, bool middle, bool front) {
    // One wrong row makes the whole arrangement mis-set, which _GroupDoneButton reads before the
    // showdown.
    _MainPlayerBusted = !(back && middle && front);
    const bool marks[3] = {back, middle, front};
    engine::Image* images[3] = {backConfirmImage, middleConfirmImage, frontConfirmImage};
    for (int i = 0; i < 3; ++i) {
        if (images[i] != nullptr) {
            images[i]->SetSprite(confirm[marks[i] ? 1 : 0]);
        }
    }
}

// ---------------------------------------------------------------------------
// Quick choices

void ZANGamePlay::_FastChooseButtonGroupPanel() {
    // The list is filled before the buttons are updated, because their captions are read from it.
    FastChooseStage = QuickChoiceList(GameLogic()._AllKindStage(_CollectionOfPlayerAndCard[0]));
    _TurnOffListFastChooseButton(static_cast<int>(FastChooseStage.size()));
}

// Names the rows from back to front; a type without an entry in _DicNameCard reads "High Card".
std::string ZANGamePlay::CaptionOf(const Stage& choice) const {
    const auto name = [this](const std::string& type) {
        const auto it = _DicNameCard.find(type);
        return it != _DicNameCard.end() ? it->second : std::string("High Card");
    };
    return name(choice._GetNameBack()) + " - " + name(choice._GetNameMiddle()) + " - " +
           name(choice._GetNameFront());
}

void ZANGamePlay::_TurnOffListFastChooseButton(int sizeOfStage) {
    for (int k = 0; k < static_cast<int>(FastChooseButton.size()); ++k) {
        engine::Button* button = FastChooseButton[k];
        if (button == nullptr) {
            continue;
        }
        // With four choices, buttons 0-3 show and 4-5 are hidden; with six or more, every button
        // shows.
        const bool shown = k < sizeOfStage;
        button->gameObject().SetActive(shown);
        engine::Text* caption = FastChooseText[k];
        if (shown && caption != nullptr && k < static_cast<int>(FastChooseStage.size())) {
            caption->text = CaptionOf(FastChooseStage[k]);
        }
    }
}

// Lays a whole choice into the map at once instead of swapping, so the drag hint stays and the
// rows are judged a single time.
void ZANGamePlay::_FastChooseButtonClick(int index) {
    PlayEffect(SoundClips::kClick);
    if (index < 0 || static_cast<int>(FastChooseStage.size()) <= index) {
        return;
    }
    const Stage& choice = FastChooseStage[index];
    const Collection* rows[3] = {&choice.back, &choice.middle, &choice.front};
    for (int row = 0; row < 3; ++row) {
        int p = RowFirst(row);
        for (int c : rows[row]->GetCardsIndex()) {
            // Keeps a row within its own positions: the back row stops after position 4 and cannot
            // spill into the middle.
            if (p < RowFirst(row) + RowSize(row)) {
                _DicIndexCardIndex[p++] = c;
            }
        }
    }
    for (int p = 0; p < 13; ++p) {
        ShowPanelCard(p);
    }
    // Set once the map holds the choice's rows, so the comparison in the update below finds them
    // equal and keeps the mark.
    chosenQuick_ = index;
    ShowChosenQuickChoice();
    _UpdateRankRulesGroupPanel();
}

// Redraws every button, which also unmarks the earlier choice; at -1 no index matches and all of
// them turn plain.
void ZANGamePlay::ShowChosenQuickChoice() {
    for (std::size_t k = 0; k < FastChooseButton.size(); ++k) {
        engine::Image* image = FastChooseButton[k] != nullptr
                                   ? FastChooseButton[k]->GetComponent<engine::Image>()
                                   : nullptr;
        if (image != nullptr) {
            image->SetSprite(static_cast<int>(k) == chosenQuick_ ? "button_quick_chosen"
                                                                 : "button_quick");
        }
    }
}

}  // namespace NUX::TARVIO
