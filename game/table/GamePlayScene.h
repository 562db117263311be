#pragma once

#include <string>

#include "engine/runtime/App.h"

namespace NUX::TARVIO {

class ZANGamePlay;

// Builds the table scene (scenes/GamePlay.scene): the scene's logic services
// and chip manager, the table with its four seats, the dealing piles, the
// arrangement panel, the buttons, the side menu and the in-game dialogs, and
// wires every button to ZANGamePlay. The game manager, the sound manager and
// the ads manager are the surviving objects of earlier scenes.
//
// Object names, for scripts and tests: CardShow0..51 (table slots), PanelCard0..12,
// FastChooseButton0..5, SwapMidBotButton, GroupCardDoneButton, GroupAgainButton,
// GroupDoneButton, ContinueButton, ReturnButton, SmenuButton, SettingButton,
// SoundButton, HelpButton, StatisticButton, RatingButton, FaceBookButton,
// TotalPoint0..3, WinLoseText0..3, PlayerWin0..3, ChipPlayerHave0..3,
// NamePlayer0..3, RankBack0..3, RankMiddle0..3, RankFront0..3, MainPlayerPoint0..2,
// MoneyText, MisSetDialog (MisSetMessage, MisSetPlayAnyway, MisSetFixRows);
// the dialogs keep the names of their builders (SettingDialog,
// StatisticDialog, HelpDialog).
void BuildGamePlay(engine::App& app);

// Registers the table scene under its path.
void RegisterGamePlay(engine::App& app);

namespace detail {
// The arrangement panel, under `parent`, into the controller's fields.
void BuildArrangementPanel(engine::App& app, engine::GameObject& parent, ZANGamePlay& table);
// Raises every graphic of a subtree by `by` drawing orders.
void RaiseOrders(engine::GameObject& root, int by);
}  // namespace detail

}  // namespace NUX::TARVIO
