#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/Button.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Text.h"
#include "game/state/ZANConfig.h"

namespace NUX::TARVIO {

// The table choice of the menu: eleven tables by stake, each open only to a
// balance of five times its stake. It starts a new match at the chosen table:
// fresh robots, the stake stored, the robots' chips drawn, then the table
// scene. Whenever the game manager's Changed flag is set (the menu sets it
// when it opens the dialog or the balance changes) it refreshes: unaffordable
// tables grey and closed, and the choice back to table 0, silently.
class ZANMoneyBettingChoose : public engine::Component {
  public:
    static engine::Handle<ZANMoneyBettingChoose> instance;

    static constexpr int kTables = 11;

    engine::GameObject* BettingImage = nullptr;  // the dialog
    // One per table in stake order; child 1 the selection mark, child 2 the label.
    std::vector<engine::Button*> ChipButton;
    engine::Button* ReturnButton = nullptr;
    engine::Button* PlayButton = nullptr;
    engine::Text* ChipHavingText = nullptr;
    // Under each table: what a table out of reach needs ("Needs 2.500").
    std::vector<engine::Text*> NeedsText;
    // What a click on a table out of reach says, for a moment.
    engine::Text* NeedsNote = nullptr;

    std::array<std::int64_t, kTables> Bet = ZANConfig::KEY_MONEY_PLAYER::KEY_GET_MONEY_BET;
    std::int64_t _YourMoney = 0;
    std::int64_t _MoneyBet = 0;
    int currentIndexChooseBet = 0;

    // Chip button `index`: the mark moves to it and its stake is chosen.
    void ChooseBetButton(int index);
    // Closes the dialog.
    void _ReturnButton();
    // New robots, the stake and the robots' chips stored, then the table scene.
    void _PlayButton();
    // Opens the tables the balance affords, closes the others, and chooses table 0.
    void Refresh();
    // A click on table `index` while it is out of reach: says what it needs.
    void ShowNeeded(int index);

    // The balance a seat at this stake needs, as the dialog writes it: "2.500", "50M".
    static std::string NeededAmountText(std::int64_t stake);
    // How long the note of a refused table stays, in seconds.
    static constexpr double kNoteSeconds = 2.5;

    // Where _PlayButton goes; the start-up scene's name for the table scene.
    static std::string TableSceneName();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // The refresh with the click switched off, so eleven choices make no sound.
    void SilentRefresh();
    engine::Routine HideNoteLater();
};

}  // namespace NUX::TARVIO
