// How the table looks: cards face up or down, raised and greyed rows, the
// labels, and the in-game settings (avatar, card pack, sound) that store the
// same choices as the menu's.
#include "engine/runtime/App.h"
#include "game/services/SoundClips.h"
#include "game/services/ZANSoundManager.h"
#include "game/state/ZANConfig.h"
#include "game/table/PanelExpectation.h"
#include "game/table/SceneServices.h"
#include "game/table/TableLayout.h"
#include "game/table/ZANDealCard.h"
#include "game/table/ZANGamePlay.h"
#include "game/ui/Notice.h"
#include "game/ui/SettingsDisplay.h"
#include "game/ui/SideMenu.h"
#include "game/ui/Sprites.h"
#include "game/ui/Widgets.h"
#include "game/ui/ZANHowtoplay.h"

namespace NUX::TARVIO {
namespace {

// A greyed card: 100/255 on each channel, alpha kept.
constexpr float kGrey = 100.0f / 255.0f;

// The 52 slots lie seat after seat, 13 to a hand, so offset 5 of seat 2 is 13 * 2 + 5 = 31.
// Neither argument is checked here; callers keep both in range.
int Slot(int seat, int offset) {
    return kHandCards * seat + offset;
}

// A row number other than back or middle yields the front row. The reference points into the given
// Stage and is good only as long as that Stage is.
const Collection& RowOf(const Stage& stage, int row) {
    return row == kRowBack ? stage.back : row == kRowMiddle ? stage.middle : stage.front;
}

}  // namespace

// ---------------------------------------------------------------------------
// Table cards

void ZANGamePlay::ShowSlot(int slot, int cardIndex) {
    // A valid cardIndex shows that card's face; any other value, -1 by convention, shows a back.
    if (slot < 0 || slot >= 52) {
        return;
    }
    engine::Image* image = cardShow[slot];
    const bool face = NUX::CORE::Card::ValidIndex(cardIndex);
    // Recorded before the image is checked, so the slot's state holds even where there is no
    // image. The settings hooks redraw from this record: 0 or more is face up, -1 is a back.
    slotCard_[slot] = face ? cardIndex : -1;
    if (image == nullptr) {
        return;
    }
    if (face) {
        image->SetSprite(list[cardIndex]);
    } else if (!listCardBack.empty()) {
        // The back comes from the stored choice at each call, so redrawing a slot is enough to
        // pick up a new one. With no back pictures the image keeps what it had.
        const int back = ui::ChoiceIndex(GameManager()._GetIndexCardBack(),
                                         static_cast<int>(listCardBack.size()));
        image->SetSprite(listCardBack[back]);
    }
}

// Multiplies nothing: the colour is set outright, so repeated calls don't darken a card further.
// The slot must be 0 to 51, which callers ensure.
void ZANGamePlay::SetSlotTint(int slot, bool full) {
    engine::Image* image = cardShow[slot];
    if (image == nullptr) {
        return;
    }
    const float c = full ? 1.0f : kGrey;
    image->color = {c, c, c, image->color.a};
}

// Raises a row in full colour when layer is positive, otherwise lowers it and greys it. A busted
// player's cards are left as they are; that call returns before turning any robot's cards, which
// then happens in the calls for the robots' own seats.
void ZANGamePlay::_ChangeLayer(int player, int stage, int layer) {
    if (player < 0 || player >= kSeats || (player == 0 && _MainPlayerBusted)) {
        return;
    }
    // stage 1 front, 2 middle, 3 back.
    const int row = stage == 1 ? kRowFront : stage == 2 ? kRowMiddle : stage == 3 ? kRowBack : -1;
    if (row < 0) {
        return;
    }
    // Raising a row for one seat turns up that row for all three robots. Later calls for the same
    // row merely draw the same cards again.
    if (layer > 0) {
        switch (row) {
            case kRowFront:
                _ShowCardStageFrontBot();
                break;
            case kRowMiddle:
                _ShowCardStageMiddleBot();
                break;
            default:
                _ShowCardStageBackBot();
                break;
        }
    }
    for (int k = 0; k < RowSize(row); ++k) {
        const int slot = Slot(player, RowFirst(row) + k);
        if (cardShow[slot] != nullptr) {
            // The order is shifted, not set, so each raise needs a lowering by the same amount:
            // +11 followed by -11 brings a card back to where it started.
            cardShow[slot]->order += layer;
        }
        SetSlotTint(slot, layer > 0);
    }
}

// Sorts a local list of the row's card masks, so the cards in stages keep their order. Should the
// row hold fewer cards than it has places, the remaining slots stay unchanged.
void ZANGamePlay::ShowRobotRow(int seat, int row) {
    std::vector<std::uint64_t> masks = RowOf(stages[seat], row).GetCardsMask();
    SortCard()._SortCard(masks);
    for (int k = 0; k < static_cast<int>(masks.size()) && k < RowSize(row); ++k) {
        ShowSlot(Slot(seat, RowFirst(row) + k), NUX::CORE::Card(masks[k]).Index());
    }
}

void ZANGamePlay::_ShowCardStageFrontBot() {
    for (int s = 1; s <= 3; ++s) {
        ShowRobotRow(s, kRowFront);
    }
}

void ZANGamePlay::_ShowCardStageMiddleBot() {
    for (int s = 1; s <= 3; ++s) {
        ShowRobotRow(s, kRowMiddle);
    }
}

void ZANGamePlay::_ShowCardStageBackBot() {
    for (int s = 1; s <= 3; ++s) {
        ShowRobotRow(s, kRowBack);
    }
}

// Turns up all three rows of one robot at once. Seat 0 is refused because its cards are not drawn
// from here.
void ZANGamePlay::_SortCardWhenSpecial(int indexBot) {
    if (indexBot < 1 || indexBot > 3) {
        return;
    }
    for (int row = 0; row < 3; ++row) {
        ShowRobotRow(indexBot, row);
    }
}

void ZANGamePlay::_SetOpacityDefault() {
    for (int slot = 0; slot < 52; ++slot) {
        SetSlotTint(slot, true);
    }
}

// The seat check sits in the loop condition, so a seat out of range simply does nothing.
void ZANGamePlay::_SetOpacityDefault(int player) {
    for (int k = 0; k < 13 && player >= 0 && player < kSeats; ++k) {
        SetSlotTint(Slot(player, k), true);
    }
}

// Here stage is a row index, 0 back, 1 middle, 2 front, unlike the 1 front to 3 back of
// _ChangeLayer. The two convert as 3 - row.
void ZANGamePlay::_SetOpacityDefault(int player, int stage) {
    if (player < 0 || player >= kSeats || stage < 0 || stage > 2) {
        return;
    }
    for (int k = 0; k < RowSize(stage); ++k) {
        SetSlotTint(Slot(player, RowFirst(stage) + k), true);
    }
}

void ZANGamePlay::_SetOpacity100() {
    for (int slot = 0; slot < 52; ++slot) {
        SetSlotTint(slot, false);
    }
}

void ZANGamePlay::_SetOpacity100(int player) {
    for (int k = 0; k < 13 && player >= 0 && player < kSeats; ++k) {
        SetSlotTint(Slot(player, k), false);
    }
}

void ZANGamePlay::_SetOpacity100(int player, int stage) {
    if (player < 0 || player >= kSeats || stage < 0 || stage > 2) {
        return;
    }
    for (int k = 0; k < RowSize(stage); ++k) {
        SetSlotTint(Slot(player, RowFirst(stage) + k), false);
    }
}

// Greys each row whose results against the other three seats add up to 1 or less: 1, 1, 0 makes 2
// and stays bright, 1, 0, 0 makes 1 and is greyed. It never brightens a row, so the showdown
// restores full colour to all slots beforehand.
void ZANGamePlay::_SetOpacityWhenEndGame() {
    const SeatMatrix* won[3] = {&_WinStageBack, &_WinStageMiddle, &_WinStageFront};
    for (int s = 0; s < kSeats; ++s) {
        for (int row = 0; row < 3; ++row) {
            int beaten = 0;
            for (int j = 0; j < kSeats; ++j) {
                if (j != s) {
                    beaten += (*won[row])[s][j];
                }
            }
            if (beaten <= 1) {
                _SetOpacity100(s, row);
            }
        }
    }
}

SeatArray<engine::Image*>& ZANGamePlay::LabelsOfRow(int row) {
    return row == kRowBack ? _RankBack : row == kRowMiddle ? _RankMiddle : _RankFront;
}

void ZANGamePlay::_SetRankImage() {
    for (int s = 0; s < kSeats; ++s) {
        for (int row = 0; row < 3; ++row) {
            engine::Image* label = LabelsOfRow(row)[s];
            // indexRank holds four seats per row, so seat 2's middle row is at 2 + 4 * 1 = 6. An
            // index outside the picture list leaves the label's picture alone; showing the label
            // is left to others.
            const int index = indexRank[s + 4 * row];
            if (label != nullptr && index >= 0 && index < static_cast<int>(listRankCard.size())) {
                label->SetSprite(listRankCard[index]);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Settings choices

void ZANGamePlay::UseFaceStyle(int style) {
    const int shown = ui::ShownFaceStyle(style);
    const std::vector<std::string>& faces = shown == 0   ? listClassicCard
                                            : shown == 2 ? listFourColourCard
                                                         : listBigCard;
    // Copies the style's pictures into list, which ShowSlot reads. Nothing on the table changes
    // until the slots are redrawn, and entries beyond the shorter list keep their earlier picture.
    for (std::size_t c = 0; c < list.size() && c < faces.size(); ++c) {
        list[c] = faces[c];
    }
}

// The hooks capture this, so they must not be called once this object is gone. Each one checks for
// its target first, as scenes may lack some of the pictures.
ui::SettingsScene ZANGamePlay::SettingsHooks() {
    ui::SettingsScene scene;
    scene.shown = [this](bool open) {
        if (open) {
            RedrawSwitches(0);
        }
        // Closing sets the time scale to 1, whatever it was before the dialog opened.
        SetTimeScale(open ? 0 : 1);
    };
    scene.avatar = [this](int index) {
        if (avatarMainPlayer != nullptr && !avatarSprites.empty()) {
            avatarMainPlayer->SetSprite(
                avatarSprites[ui::ChoiceIndex(index, static_cast<int>(avatarSprites.size()))]);
        }
    };
    scene.background = [this](int index) {
        if (_BackGroundGamePlay != nullptr && !listBackGround.empty()) {
            _BackGroundGamePlay->SetSprite(
                listBackGround[ui::ChoiceIndex(index, static_cast<int>(listBackGround.size()))]);
        }
    };
    scene.cardBack = [this](int index) {
        if (ZANDealCard* deal = ZANDealCard::instance.get();
            deal != nullptr && !listCardBack.empty()) {
            deal->SetCardBack(
                listCardBack[ui::ChoiceIndex(index, static_cast<int>(listCardBack.size()))]);
        }
        // Face-down cards change at once; face-up ones are left alone.
        for (int slot = 0; slot < 52; ++slot) {
            if (slotCard_[slot] < 0) {
                // ShowSlot reads the stored choice rather than index, so the new back must be
                // stored before this hook runs.
                ShowSlot(slot, -1);
            }
        }
    };
    scene.cardFace = [this](int index) {
        // Must come before the redraws below, which would otherwise show the old faces.
        UseFaceStyle(index);
        // Face-up cards keep their cards in the new style; backs stay backs.
        for (int slot = 0; slot < 52; ++slot) {
            if (slotCard_[slot] >= 0) {
                ShowSlot(slot, slotCard_[slot]);
            }
        }
        for (int p = 0; p < 13; ++p) {
            ShowPanelCard(p);
        }
    };
    scene.expectedPoints = [this] {
        if (expectation != nullptr) {
            expectation->Refresh();
        }
    };
    return scene;
}

void ZANGamePlay::_SubCardIcon(int index) {
    settingsControl.ChooseCardFace(index);
}

void ZANGamePlay::_SubCardBack(int index) {
    settingsControl.ChooseCardBack(index);
}

void ZANGamePlay::_SubBackGround(int index) {
    settingsControl.ChooseBackground(index);
}

void ZANGamePlay::_SubAvatar(int index) {
    settingsControl.ChooseAvatar(index);
}

// ---------------------------------------------------------------------------
// The settings dialog

void ZANGamePlay::_SettingDialog() {
    settingsControl.Open();
}

void ZANGamePlay::_ExitSettingImage() {
    settingsControl.Close();
}

void ZANGamePlay::_SubTabSetting(int index) {
    settingsControl.ShowTab(index);
}

// ---------------------------------------------------------------------------
// Sound

void ZANGamePlay::ShowSoundButton() {
    ZANSoundManager& sound = SoundManager();
    if (soundButon == nullptr) {
        return;
    }
    // The button shows sound as on while either effects or music is on; only with both off does it
    // take picture 0.
    const bool on = sound._GetEffectStatus() == 1 || sound._GetBackGroundStatus() == 1;
    const std::string& picture = soundImage[on ? 1 : 0];
    if (soundButon->sprite() != picture) {
        soundButon->SetSprite(picture);
    }
}

void ZANGamePlay::RedrawSwitches(float knobSeconds) {
    ui::ShowGameSwitches(app(), setting, knobSeconds);
    settingsControl.ShowSoundSwitches(knobSeconds);
}

void ZANGamePlay::_SoundButton() {
    settingsControl.SwitchAllSound(soundButon, soundImage);
}

void ZANGamePlay::_SoundEffectSlideBox() {
    settingsControl.FlipEffects();
}

void ZANGamePlay::_SoundBackGroundSlideBox() {
    settingsControl.FlipMusic();
}

void ZANGamePlay::ExpectedPointsSwitch() {
    settingsControl.FlipExpectedPoints();
}

void ZANGamePlay::StrongRobotsSwitch() {
    settingsControl.FlipStrongRobots();
}

// ---------------------------------------------------------------------------
// Side menu and the other buttons

void ZANGamePlay::_SmenuButton() {
    ui::ToggleSideMenu(animatorSlide);
}

void ZANGamePlay::_SlideFunction() {
    ui::SlideSideMenu(animatorSlide);
}

void ZANGamePlay::_BackGroundButton() {
    ui::TuckSideMenu(animatorSlide);
}

void ZANGamePlay::FaceBookButton() {
    PlayEffect(SoundClips::kClick);
    ui::OpenConfiguredAddress(ZANConfig::KEY_OPEN_URL::KEY_OPEN_URL_FACEBOOK, notice);
}

void ZANGamePlay::_RatingButton() {
    PlayEffect(SoundClips::kClick);
    ui::OpenConfiguredAddress(ZANConfig::KEY_OPEN_URL::KEY_OPEN_URL_RATE_ANDROID, notice);
}

void ZANGamePlay::_HelpButton() {
    if (howToPlay != nullptr) {
        howToPlay->ShowblnHowToPlay();
    }
}

}  // namespace NUX::TARVIO
