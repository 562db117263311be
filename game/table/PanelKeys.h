#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/KeyHandler.h"

namespace NUX::TARVIO {

class ZANGamePlay;

// The arrangement panel by keyboard. The arrows move a focus over the
// thirteen cards (rows as the panel shows them: front on top, back at the
// bottom); Space picks the focused card and Space on another swaps the two,
// as a drag would; 1 to 6 press the quick choices, S the back / middle swap
// and Enter "Done". Tab leaves the cards for the buttons, where Enter and
// Space press the focused button; an arrow brings the focus back to the
// cards. The focus rim and the picked card's mark show only while keys are
// in use: the pointer moving hides them and drops the pick.
class PanelKeys : public engine::Component, public engine::KeyHandler {
  public:
    // Position 0-12 the focus starts on: the front row's first card.
    static constexpr int kFirstFocus = 10;

    ZANGamePlay* table = nullptr;
    engine::Image* focusRim = nullptr;    // over the focused card
    engine::Image* pickedMark = nullptr;  // over the picked card

    bool OnKey(const engine::KeyPress& press) override;

    // The focused position, or -1; the picked one, or -1.
    int focus() const { return focus_; }
    int picked() const { return picked_; }

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    // A button of the panel's screen has the focus, which takes Enter and Space.
    bool ButtonFocused() const;
    bool Move(engine::Key key);
    void PickOrSwap();
    // Presses a shown, interactable button as a click would; false otherwise.
    static bool Press(engine::GameObject* button);

    int focus_ = -1;
    int picked_ = -1;
};

// The position an arrow leads to from `position` on the panel; the same
// position at an edge.
int PanelNeighbour(int position, engine::Key key);

}  // namespace NUX::TARVIO
